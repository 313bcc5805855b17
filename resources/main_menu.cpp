/*
 * Holds the menu bar, its accelerators and four dialog templates as constant data. Each public
 * function keeps its table in a local static, which is filled on the first call and returned by
 * reference after that, so callers share one object that lasts until the program ends. The three
 * helpers in the unnamed namespace build the menu tree from the inside out: the innermost lists
 * are made first and then handed to the pop-up that owns them. Menu entries and keys carry only
 * command numbers, so the tables need no knowledge of the code that handles them.
 */
#include "main_menu.h"

#include "command_ids.h"
#include "resource_texts.h"

namespace {

using namespace resource_texts;
using win::TMenuItemTemplate;

// An ordinary entry has an id and no children.
TMenuItemTemplate Item(int id, std::string_view text) { return {id, text, {}, false}; }
// Only the last flag marks a separator; its id 0 and empty text mean nothing.
TMenuItemTemplate Separator() { return {0, {}, {}, true}; }
// A pop-up sends no command of its own, so its id is 0. The list is taken by value and moved into
// the entry, which then owns its children, nested pop-ups included.
TMenuItemTemplate Popup(std::string_view text, std::vector<TMenuItemTemplate> items) {
  return {0, text, std::move(items), false};
}

}  // namespace

const win::TMenuTemplate& MainMenuTemplate() {
  static const win::TMenuTemplate menu = {
      Popup(kMenuFile,
            {Item(cmd::kOpen, kMenuOpen), Item(cmd::kSave, kMenuSave),
             Item(cmd::kSaveAs, kMenuSaveAs), Separator(), Item(cmd::kPageSetup, kMenuPageSetup),
             Item(cmd::kPrintGraph, kMenuPrintGraph), Separator(), Item(cmd::kExit, kMenuExit)}),
      Popup(kMenuEdit, {Item(cmd::kCopy, kMenuCopy), Item(cmd::kPaste, kMenuPaste)}),
      Popup(kMenuView, {Item(cmd::kView, kMenuViewPlaceholder), Separator(),
                        Item(cmd::kDistribution, kMenuDistribution)}),
      Popup(kMenuTools, {Item(cmd::kCalculator, kMenuCalculator)}),
      Popup(kMenuOptions, {Item(cmd::kSettings, kMenuSettings), Separator(),
                           Popup(kMenuCursorShape, {Item(cmd::kCursorSimple, kMenuCursorSimple),
                                                    Item(cmd::kCursorRocket, kMenuCursorRocket),
                                                    Item(cmd::kCursorBird, kMenuCursorBird)}),
                           Popup(kMenuEra, {Item(cmd::kEraSpace, kMenuEraSpace),
                                            Item(cmd::kEraWestern, kMenuEraWestern),
                                            Item(cmd::kEraHeisei, kMenuEraHeisei)}),
                           Item(cmd::kInternet, kMenuInternet),
                           Item(cmd::kCalculatorSetting, kMenuCalculatorSetting),
                           Item(cmd::kUserName, kMenuUserName)}),
      Popup(kMenuHelp,
            {Item(cmd::kIntroduction, kMenuIntroduction), Item(cmd::kHelpTopics, kMenuHelpTopics),
             Separator(), Item(cmd::kCautions, kMenuCautions), Separator(),
             Item(cmd::kSupport, kMenuSupport), Item(cmd::kVersion, kMenuVersion)}),
  };
  return menu;
}

// Several keys may send one command: Ctrl+Insert and Ctrl+C both copy, Shift+Insert and Ctrl+V
// both paste. No key combination appears twice, so the order of the rows doesn't matter.
const win::TAcceleratorTable& MainAccelerators() {
  using win::FALT;
  using win::FCONTROL;
  using win::FSHIFT;
  static const win::TAcceleratorTable table = {
      {FCONTROL, 'O', cmd::kOpen},
      {FCONTROL, 'S', cmd::kSave},
      {FCONTROL, 'P', cmd::kPrintAtOnce},
      {FALT, win::VK_F4, cmd::kExit},
      {FCONTROL, win::VK_INSERT, cmd::kCopy},
      {FCONTROL, 'C', cmd::kCopy},
      {FSHIFT, win::VK_INSERT, cmd::kPaste},
      {FCONTROL, 'V', cmd::kPaste},
      {FCONTROL, 'W', cmd::kDistribution},
      {0, win::VK_F1, cmd::kHelpTopics},
  };
  return table;
}

// The ids are those of ctl::version: 104 is the heading, 103 the notice, 105 the mail button, 106
// the web button and 101 the user line. Controls with -1 can't be told apart by id.
const win::TDialogTemplate& VersionDialogTemplate() {
  using win::TControlKind;
  static const win::TDialogTemplate dialog = {
      "IDD_DIALOG_1",
      kVersionDialogCaption,
      242,
      162,
      kDialogFont,
      9,
      0,
      {
          {TControlKind::Icon, -1, "IDI_ICON_1", 8, 8},
          // Wide enough for the heading with the program title on one line,
          // centred with the dialog's other centred lines.
          {TControlKind::StaticCentered, 104, {}, 19, 12, 204, 12},
          {TControlKind::StaticCentered, 103, {}, 61, 28, 120, 16},
          {TControlKind::Bitmap, -1, "IDB_ORBEL_BMP", 77, 48, 88, 24, win::kCenterImage},
          {TControlKind::PushButton, 105, {}, 39, 84, 70, 14, win::kTabStop},
          {TControlKind::PushButton, 106, {}, 131, 84, 70, 14, win::kTabStop},
          {TControlKind::GroupBox, -1, {}, 3, 108, 234, 1},
          {TControlKind::StaticCentered, 101, kVersionDialogUserLine, 15, 120, 210, 12},
          {TControlKind::DefaultPushButton, 1, kOk, 94, 136, 50, 14, win::kTabStop},
      },
  };
  return dialog;
}

// Caption and message are empty here, because the message depends on the state the link was
// switched to. Id 9 is ctl::kHelpButton.
const win::TDialogTemplate& InternetDialogTemplate() {
  using win::TControlKind;
  static const win::TDialogTemplate dialog = {
      "IDD_DIALOG_4",
      {},
      194,
      65,
      kDialogFont,
      9,
      win::kContextHelp,
      {
          {TControlKind::Icon, -1, "IDI_ICON_1", 8, 8, 20, 20},
          {TControlKind::StaticLeft, 101, {}, 36, 12, 148, 12},
          {TControlKind::PushButton, 1, kOk, 40, 40, 50, 14, win::kTabStop},
          {TControlKind::PushButton, 9, kHelpButton, 108, 40, 50, 14, win::kTabStop},
      },
  };
  return dialog;
}

// Icon 102 and message 101 have ids, so that the dialog's code can reach them.
const win::TDialogTemplate& InformationDialogTemplate() {
  using win::TControlKind;
  static const win::TDialogTemplate dialog = {
      "IDD_DIALOG_5",
      kInformationDialogCaption,
      201,
      58,
      kDialogFont,
      9,
      win::kContextHelp,
      {
          {TControlKind::Icon, 102, "IDI_ICON_1", 0, 0, 18, 21},
          {TControlKind::StaticLeft, 101, {}, 24, 0, 156, 12},
          {TControlKind::PushButton, 1, kOk, 8, 20, 50, 14, win::kTabStop},
      },
  };
  return dialog;
}

// The name edit, 101, is empty in the template; the current name is put in when the dialog opens.
const win::TDialogTemplate& UserNameDialogTemplate() {
  using win::TControlKind;
  static const win::TDialogTemplate dialog = {
      "IDD_DIALOG_3",
      kUserDialogCaption,
      141,
      76,
      kDialogFont,
      9,
      0,
      {
          {TControlKind::StaticCentered, -1, kUserDialogPrompt, 8, 8, 105, 9},
          {TControlKind::Edit, 101, {}, 26, 27, 85, 12, win::kBorder | win::kTabStop},
          {TControlKind::DefaultPushButton, 1, kOk, 45, 51, 50, 14, win::kGroup | win::kTabStop},
          {TControlKind::Icon, -1, "IDI_ICON_1", 116, 4},
      },
  };
  return dialog;
}
