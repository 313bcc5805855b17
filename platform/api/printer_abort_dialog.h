// The modeless printing dialog TPrinter shows while a job runs: the title,
// the printer and its port, the maker's picture and a Cancel button that
// ends the job.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"

namespace win {

class TPrinterAbortDlg : public TDialog {
 public:
  // Texts CP932.
  TPrinterAbortDlg(TWindow* parent, std::string_view title, std::string_view device,
                   std::string_view port);

  bool IsCancelled() const { return cancelled_; }

 protected:
  void SetupWindow() override;
  // The job ends at the printer's next look; the dialog stays until then.
  void CmCancel() override;

 private:
  std::string title_, device_, port_;
  TStatic titleLine_;
  TStatic deviceLine_;
  TButton cancelButton_;
  bool cancelled_ = false;
};

// The printing dialog's template, "32599".
const TDialogTemplate& PrinterAbortDialogTemplate();

}  // namespace win
