// The settings dialog's two controls that tell it what the teacher does:
// an edit that reports every character it took and a list box that reports
// every left-button press.
#pragma once

#include "platform/api/controls.h"
#include "platform/base/windows_types.h"

namespace settei {

// Sent to the dialog by a TUserEdit: enable the apply button.
inline constexpr unsigned kEnableApply = win::WM_USER + 4;
// Sent to the dialog by a TUserList: apply now.
inline constexpr unsigned kApplyNow = win::WM_USER + 5;

}  // namespace settei

class TUserEdit : public win::TEdit {
 public:
  using TEdit::TEdit;

 protected:
  void EvChar(unsigned key, unsigned repeatCount, unsigned flags) override;
};

class TUserList : public win::TListBox {
 public:
  using TListBox::TListBox;

 protected:
  void EvLButtonDown(unsigned keys, const win::TPoint& point) override;
};
