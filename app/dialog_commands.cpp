// The version, user-name, Internet-link and calculator-setting commands.
#include "app/noks_win.h"
#include "app_texts.h"
#include "core/fill_text.h"
#include "core_texts.h"
#include "dialogs/information_dialog.h"
#include "dialogs/internet_dialog.h"
#include "dialogs/user_dialog.h"
#include "dialogs/version_dialog.h"
#include "maker_texts.h"
#include "platform/api/modal.h"
#include "platform/host/encoding.h"

void TNoksWin::CmVersion() {
  static constexpr TMakerDetails kMaker{maker_texts::kNoticeLine, maker_texts::kMakerName,
                                        maker_texts::kMakerMailAddress, maker_texts::kMakerWeb};
  TVersionDialog(this, &userName, kMaker).Execute();
}

// The dialog gets a pointer to the window's own userName, not a copy, and is told whether a score
// sheet is loaded.
void TNoksWin::CmUserName() { TUserDialog(this, &userName, data->dataPresent != 0).Execute(); }

// The flag is switched before the dialog opens, so the dialog confirms the
// new state.
void TNoksWin::CmInternet() {
  // The result of Execute() is not looked at, so the flag stays switched however the dialog ends.
  // The menu's check mark follows when a menu next opens, in EvInitMenuPopup.
  internetLink = !internetLink;
  const std::string_view message =
      internetLink ? app_texts::kInternetSet : app_texts::kInternetReleased;
  TInternetDialog(this, core_texts::kProgramTitle, message, helpPath).Execute();
}

// The open-file dialog starts in the calculator's folder with its file
// name; a cancelled dialog changes nothing.
void TNoksWin::CmCalculatorSetting() {
  win::TFileDialogRequest request;
  request.owner = GetHandle();
  request.forOpen = true;
  request.title = app_texts::kCalculatorDialogTitle;
  request.filter = {
      {std::string(app_texts::kCalculatorFilter), std::string(app_texts::kCalculatorPattern)},
      {std::string(app_texts::kAllFilesFilter), std::string(app_texts::kAllFilesPattern)}};
  request.defaultExtension = app_texts::kCalculatorExtension;
  request.fileName = calculatorPath;
  const std::size_t slash = calculatorPath.rfind('/');
  // The cut keeps the slash, so "/usr/bin/xcalc" gives "/usr/bin/" and a file directly under the
  // root still gives "/" rather than an empty folder.
  request.initialFolder =
      slash == std::string::npos ? calculatorPath : calculatorPath.substr(0, slash + 1);
  request.flags = win::OFN_HIDEREADONLY | win::OFN_PATHMUSTEXIST | win::OFN_EXPLORER |
                  win::OFN_LONGNAMES | win::OFN_FILEMUSTEXIST;
  const std::optional<std::string> chosen = win::ModalSeam().FileDialog(request);
  if (!chosen) return;
  // Stored before the confirmation is built, so the message names the new path.
  calculatorPath = *chosen;
  // Only the displayed text is converted to CP932. The member keeps the UTF-8 path, because
  // characters that CP932 lacks would be lost and the file could no longer be found.
  TJouhouDialog(this, core_texts::kProgramTitle,
                FillText(app_texts::kCalculatorChosen, win::Utf8ToCp932(calculatorPath)))
      .Execute();
}
