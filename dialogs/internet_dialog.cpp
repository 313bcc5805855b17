/*
 * Shows a caption and a message from the caller, set as soon as the dialog's window is being set
 * up. The response table routes the help button to CmHelp, which opens the help at one fixed
 * topic.
 */
#include "dialogs/internet_dialog.h"

#include "platform/api/help.h"
#include "platform/api/response_table.h"
#include "resources/control_ids.h"
#include "resources/small_dialog_templates.h"

namespace {

// The help topic about the Internet link.
constexpr unsigned long kInternetHelpContext = 18;

}  // namespace

const win::TResponseTable TInternetDialog::responseTable{
    &win::TDialog::responseTable, {win::OnCommand(ctl::kHelpButton, &TInternetDialog::CmHelp)}};

// The three views are copied into string members, so the caller's texts need not outlive the
// constructor.
TInternetDialog::TInternetDialog(win::TWindow* parent, std::string_view caption,
                                 std::string_view message, std::string_view helpPath)
    : TDialog(parent, InternetDialogTemplate()),
      messageText(std::make_unique<win::TStatic>(this, ctl::internet::kMessage)),
      caption(caption),
      message(message),
      helpPath(helpPath) {}

TInternetDialog::~TInternetDialog() = default;

void TInternetDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetCaption(caption);
  messageText->SetText(message);
}

void TInternetDialog::CmHelp() {
  win::WinHelp(GetHandle(), helpPath, win::HELP_CONTEXT, kInternetHelpContext);
}
