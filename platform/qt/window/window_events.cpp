/*
 * Registers each event type with Qt on first use and returns the same number from then on.
 */
#include "window_events.h"

namespace win {

QEvent::Type MessageEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

QEvent::Type PaintEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace win
