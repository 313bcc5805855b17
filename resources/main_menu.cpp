#include "main_menu.h"

#include "command_ids.h"
#include "resource_texts.h"

namespace {

using namespace resource_texts;
using win::TMenuItemTemplate;

TMenuItemTemplate Item(int id, std::string_view text) { return {id, text, {}, false}; }
TMenuItemTemplate Separator() { return {0, {}, {}, true}; }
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
