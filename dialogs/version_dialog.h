// The version dialog "IDD_DIALOG_1": the program title, the maker's notice
// line and logo, buttons that open the maker's e-mail address and web page,
// and the name of the current user.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"

// The maker's details the dialog shows and opens (CP932; addresses ASCII).
struct TMakerDetails {
  std::string_view noticeLine;
  std::string_view name;
  std::string_view mailAddress;
  std::string_view webAddress;
};

class TVersionDialog : public win::TDialog {
 public:
  // userName is the main window's (CP932); maker must outlive the dialog.
  TVersionDialog(win::TWindow* parent, const std::string* userName, const TMakerDetails& maker);
  ~TVersionDialog() override;

  static const win::TResponseTable responseTable;

 protected:
  void SetupWindow() override;
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  void CmMail();
  void CmWeb();

  std::unique_ptr<win::TStatic> heading;
  std::unique_ptr<win::TStatic> notice;
  std::unique_ptr<win::TStatic> userLine;
  std::unique_ptr<win::TButton> webButton;
  std::unique_ptr<win::TButton> mailButton;
  const std::string* userName;
  TMakerDetails maker;
};
