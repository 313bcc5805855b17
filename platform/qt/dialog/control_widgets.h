// The widgets a dialog template's controls are made of.
#pragma once

#include <QWidget>

#include "platform/api/dialog.h"

namespace win {

// The widget for one template control, placed in the dialog's client area;
// nullptr for a kind that has no widget. Push buttons post their WM_COMMAND
// to the dialog.
QWidget* MakeControlWidget(TDialog& dialog, const TControlTemplate& control, QWidget* parent);

}  // namespace win
