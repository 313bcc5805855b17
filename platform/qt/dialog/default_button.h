// Which push button a dialog draws as its default one: the focused push
// button, or, while the focus is on any other control, the button of the
// dialog's default id (DM_SETDEFID). Enter fires the same button.
#pragma once

#include <QWidget>

#include "dialog_impl.h"

namespace win {

// Draws exactly that button of the dialog's window as the default one.
void ShowDefaultButton(const TDialogImpl& dialog, const QWidget& window);
// Keeps it so as the focus moves between the dialog's controls.
void FollowFocusWithDefaultButton(TDialogImpl& dialog, const QWidget& window);

}  // namespace win
