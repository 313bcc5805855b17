/*
 * Restores a minimized window before raising and activating it; a null window is ignored, and a
 * handle becomes its widget.
 */
#include "bring_to_front.h"

#include <QWidget>

#include "platform/api/single_instance.h"

namespace win {

void BringWidgetToFront(QWidget* window) {
  if (window == nullptr) return;
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

void BringWindowToFront(HWND window) { BringWidgetToFront(reinterpret_cast<QWidget*>(window)); }

}  // namespace win
