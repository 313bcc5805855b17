// The user-name dialog "IDD_DIALOG_3": asks for the name the program shows
// on the title screen, in the print-image stamp line and in the version
// dialog. It cannot be left while the stored name is empty.
#pragma once

#include <memory>
#include <string>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"

class TUserDialog : public win::TDialog {
 public:
  // userName is the main window's (CP932); scoreSheetLoaded tells whether
  // the main window shows a graph rather than the title screen.
  TUserDialog(win::TWindow* parent, std::string* userName, bool scoreSheetLoaded);
  ~TUserDialog() override;

 protected:
  void SetupWindow() override;
  bool CanClose() override;
  void CmOk() override;
  void CmCancel() override;

 private:
  std::unique_ptr<win::TEdit> nameEdit;
  std::string* userName;
  bool scoreSheetLoaded;
};
