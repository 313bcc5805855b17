/*
 * Turns a Qt key press into an accelerator lookup: the key becomes a virtual key with modifier
 * flags, and the owner chain is climbed from the receiving widget's window to find a table.
 */
#include "accelerator_keys.h"

#include <QApplication>
#include <QWidget>

#include "accelerator_registry.h"
#include "platform/api/accelerators.h"
#include "platform/api/window.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window/virtual_keys.h"
#include "platform/qt/window_host.h"

namespace win {
namespace {

unsigned AcceleratorModifiers(Qt::KeyboardModifiers modifiers) {
  // Ctrl+Shift gives FCONTROL | FSHIFT; other modifiers, such as the keypad's, are left out.
  unsigned flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= FSHIFT;
  if (modifiers & Qt::ControlModifier) flags |= FCONTROL;
  if (modifiers & Qt::AltModifier) flags |= FALT;
  return flags;
}

}  // namespace

bool TranslateKeyPress(QObject* receiver, const QKeyEvent& event) {
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget) return false;
  const unsigned key = VirtualKey(event.key());
  if (key == 0) return false;
  for (TWindow* window = WindowFromHwnd(ToHwnd(widget)); window; window = window->GetParent()) {
    if (const TAccelerators* accelerators = WindowAccelerators(*window)) {
      // The nearest table decides alone: a key it lacks is not looked up in windows further up.
      return TranslateAccelerator(window->GetHandle(), *accelerators, key,
                                  AcceleratorModifiers(event.modifiers()));
    }
  }
  return false;
}

}  // namespace win
