/*
 * Routes a beep to the registered listener, or to Qt when there is none.
 */
#include "platform/api/message_beep.h"

#include <QApplication>

namespace win {
namespace {

std::function<void(unsigned)>& Listener() {
  static std::function<void(unsigned)> listener;
  return listener;
}

}  // namespace

void MessageBeep(unsigned type) {
  if (Listener()) {
    Listener()(type);
    return;
  }
  QApplication::beep();
}

// Replaces the previous listener; an empty function brings Qt's beep back.
void SetMessageBeepListener(std::function<void(unsigned)> listener) {
  Listener() = std::move(listener);
}

}  // namespace win
