// Which window holds which accelerator table. A table given before the real
// window exists waits on the window object and moves onto its widget with
// the widget's first event, so that it goes when the widget goes and never
// passes to a later window at the same address.
#pragma once

#include <QWidget>

#include "platform/api/accelerators.h"

namespace win {

void StoreWindowAccelerators(TWindow& window, const TAcceleratorTable& table);
// The table the window holds, or nullptr.
const TAccelerators* WindowAccelerators(const TWindow& window);
// Gives a table that waits on the widget's window object to the widget.
void BindWaitingAccelerators(QWidget& widget);

}  // namespace win
