/*
 * Fills the dialog's texts from the maker's details and the user's name, then turns its two
 * buttons into requests to the desktop. SetupWindow reads the name through the caller's pointer,
 * so the string must still exist when the dialog opens. The response table leads each button to a
 * handler that passes its address to OpenAddress.
 */
#include "dialogs/version_dialog.h"

#include "core/fill_text.h"
#include "core_texts.h"
#include "dialog_texts.h"
#include "platform/api/response_table.h"
#include "platform/api/shell.h"
#include "platform/base/windows_types.h"
#include "resources/control_ids.h"
#include "resources/small_dialog_templates.h"

namespace {

// Whether the address opens is not examined: a desktop without a mail
// program or browser simply shows nothing.
void OpenAddress(std::string_view address) {
  // The "open" verb leaves the choice of program to the desktop, which goes by the kind of
  // address.
  win::ShellExecute(nullptr, "open", address, {}, {}, win::SW_SHOW);
}

}  // namespace

const win::TResponseTable TVersionDialog::responseTable{
    &win::TDialog::responseTable,
    {win::OnCommand(ctl::version::kMailButton, &TVersionDialog::CmMail),
     win::OnCommand(ctl::version::kWebButton, &TVersionDialog::CmWeb)}};

TVersionDialog::TVersionDialog(win::TWindow* parent, const std::string* userName,
                               const TMakerDetails& maker)
    : TDialog(parent, VersionDialogTemplate()),
      heading(std::make_unique<win::TStatic>(this, ctl::version::kHeading)),
      notice(std::make_unique<win::TStatic>(this, ctl::version::kNotice)),
      userLine(std::make_unique<win::TStatic>(this, ctl::version::kUserLine)),
      webButton(std::make_unique<win::TButton>(this, ctl::version::kWebButton)),
      mailButton(std::make_unique<win::TButton>(this, ctl::version::kMailButton)),
      userName(userName),
      maker(maker) {}

TVersionDialog::~TVersionDialog() = default;

void TVersionDialog::SetupWindow() {
  TDialog::SetupWindow();
  notice->SetText(maker.noticeLine);
  userLine->SetText(FillText(dialog_texts::kVersionUserLine, *userName));
  heading->SetText(FillText(dialog_texts::kVersionHeading, core_texts::kProgramTitle));
  // The maker's name serves as the label of the button that opens the web page.
  webButton->SetText(maker.name);
  mailButton->SetText(dialog_texts::kMailButton);
  // Makes OK the default button, so Enter does not press the mail or web button.
  SetDefaultId(win::IDOK);
}

void TVersionDialog::CmMail() {
  // The bare mail address is first put into the mailto format; CmWeb passes its address on
  // unchanged.
  OpenAddress(FillText(dialog_texts::kMailtoFormat, maker.mailAddress));
}

void TVersionDialog::CmWeb() { OpenAddress(maker.webAddress); }
