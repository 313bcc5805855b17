/*
 * Delivers a message to the owner of a live window, either queued in Qt's event loop or handled at
 * once with its result. Without a live widget or owner nothing is delivered.
 */
#include "platform/api/messages.h"

#include <QtCore/QCoreApplication>

#include "platform/api/window.h"
#include "window_events.h"
#include "window_widget.h"

namespace win {

bool PostMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  TWindowWidget* widget = TWindowWidget::Live(window);
  if (!widget || !widget->Owner()) return false;
  // Qt owns the posted event and deletes it after delivery.
  QCoreApplication::postEvent(widget, new TMessageEvent({message, wParam, lParam}));
  return true;
}

LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  TWindowWidget* widget = TWindowWidget::Live(window);
  if (!widget || !widget->Owner()) return 0;
  return widget->Owner()->HandleMessage({message, wParam, lParam});
}

}  // namespace win
