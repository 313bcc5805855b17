#include "dialogs/notifying_controls.h"

#include "platform/api/dialog.h"

// The edit has taken the character already; control characters such as
// Backspace count too.
void TUserEdit::EvChar(unsigned key, unsigned repeatCount, unsigned flags) {
  TEdit::EvChar(key, repeatCount, flags);
  if (win::TDialog* dialog = GetParent()) dialog->SendMessage(settei::kEnableApply, 0, 0);
}

// The list has moved its selection already, so the dialog reads the new one.
void TUserList::EvLButtonDown(unsigned keys, const win::TPoint& point) {
  TListBox::EvLButtonDown(keys, point);
  if (win::TDialog* dialog = GetParent()) dialog->SendMessage(settei::kApplyNow, 0, 0);
}
