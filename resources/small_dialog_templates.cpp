/*
 * Describes four fixed dialogs as data, each in a function that builds its template on the first
 * call and returns a reference to that same object afterwards. Controls that code has to reach
 * carry an id from control_ids.h, and the rest carry -1. Text that depends on the program's state
 * is left empty here and belongs in the opened dialog's controls, because the const template is
 * shared by all callers.
 */
#include "small_dialog_templates.h"

#include "control_ids.h"
#include "platform/base/windows_types.h"
#include "resource_texts.h"

namespace {

using namespace resource_texts;

}  // namespace

// The heading, the notice and the two address buttons have ids but no text in the template. The
// group box, 234 units wide and 1 high at y 108, acts as a dividing line above the user line.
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
          {TControlKind::StaticCentered, ctl::version::kHeading, {}, 30, 12, 181, 12},
          {TControlKind::StaticCentered, ctl::version::kNotice, {}, 61, 28, 120, 16},
          {TControlKind::Bitmap, -1, "IDB_ORBEL_BMP", 77, 48, 88, 24, win::kCenterImage},
          {TControlKind::PushButton, ctl::version::kMailButton, {}, 39, 84, 70, 14, win::kTabStop},
          {TControlKind::PushButton, ctl::version::kWebButton, {}, 131, 84, 70, 14, win::kTabStop},
          {TControlKind::GroupBox, -1, {}, 3, 108, 234, 1},
          {TControlKind::StaticCentered, ctl::version::kUserLine, kVersionDialogUserLine, 15, 120,
           210, 12},
          {TControlKind::DefaultPushButton, win::IDOK, kOk, 94, 136, 50, 14, win::kTabStop},
      },
  };
  return dialog;
}

// Caption and message are empty, so one template can serve both the message for a link made and
// the one for a link removed.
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
          {TControlKind::StaticLeft, ctl::internet::kMessage, {}, 36, 12, 148, 12},
          {TControlKind::PushButton, win::IDOK, kOk, 40, 40, 50, 14, win::kTabStop},
          {TControlKind::PushButton, ctl::kHelpButton, kHelpButton, 108, 40, 50, 14, win::kTabStop},
      },
  };
  return dialog;
}

// Here the icon has an id as well, unlike in the other three dialogs, so code can reach it at run
// time.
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
          {TControlKind::Icon, ctl::information::kIcon, "IDI_ICON_1", 0, 0, 18, 21},
          {TControlKind::StaticLeft, ctl::information::kMessage, {}, 24, 0, 156, 12},
          {TControlKind::PushButton, win::IDOK, kOk, 8, 20, 50, 14, win::kTabStop},
      },
  };
  return dialog;
}

// The edit starts empty; the present user name has to be put in each time the dialog opens.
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
          {TControlKind::Edit,
           ctl::user_name::kNameEdit,
           {},
           26,
           27,
           85,
           12,
           win::kBorder | win::kTabStop},
          {TControlKind::DefaultPushButton, win::IDOK, kOk, 45, 51, 50, 14,
           win::kGroup | win::kTabStop},
          {TControlKind::Icon, -1, "IDI_ICON_1", 116, 4},
      },
  };
  return dialog;
}
