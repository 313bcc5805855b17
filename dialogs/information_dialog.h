// The information dialog "IDD_DIALOG_5": a message box that sizes itself to
// its message and plays the information sound.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"

// The dialog's outer size for a message measuring cx × cy pixels, from its
// template's outer height: just wide enough for a message up to 270 pixels
// (at least 220), else 352 wide with one more line per full 270 pixels.
struct TJouhouSize {
  int width;
  int height;
  bool wraps;  // the message is shown wrapped, led by an ideographic space
};
TJouhouSize JouhouDialogSize(int cx, int cy, int templateHeight);

class TJouhouDialog : public win::TDialog {
 public:
  // caption and message CP932. One leading ideographic space and then one
  // leading ASCII space of the message are dropped.
  TJouhouDialog(win::TWindow* parent, std::string_view caption, std::string_view message);
  ~TJouhouDialog() override;

  // The message as the dialog shows it.
  const std::string& GetMessage() const { return message; }

 protected:
  void SetupWindow() override;

 private:
  void PlaceControls(int cy);

  std::unique_ptr<win::TStatic> messageText;
  std::unique_ptr<win::TStatic> icon;
  std::unique_ptr<win::TButton> okButton;
  std::string caption;
  std::string message;
};
