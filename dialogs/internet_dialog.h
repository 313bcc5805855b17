// The Internet-link dialog "IDD_DIALOG_4": confirms that the Internet-link
// setting was switched, with a button to the help topic about it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"

class TInternetDialog : public win::TDialog {
 public:
  // caption and message CP932; helpPath the main window's help folder.
  TInternetDialog(win::TWindow* parent, std::string_view caption, std::string_view message,
                  std::string_view helpPath);
  ~TInternetDialog() override;

  static const win::TResponseTable responseTable;

 protected:
  void SetupWindow() override;
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  void CmHelp();

  std::unique_ptr<win::TStatic> messageText;
  std::string caption;
  std::string message;
  std::string helpPath;
};
