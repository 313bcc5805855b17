// The Qt side of a control object: the dialog it belongs to and the widget
// it is bound to.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/api/controls.h"

namespace win {

struct TControlImpl {
  TDialog* dialog = nullptr;
  QPointer<QWidget> widget;

  // Binds the control to its widget and lets it set the widget up.
  static void Bind(TControl& control, QWidget* widget) {
    control.impl_->widget = widget;
    control.SetupControl();
  }
};

}  // namespace win
