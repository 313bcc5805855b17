/*
 * Recognizes a plain F1 press sent to a visible QMenu and reports it to the menu's owner.
 */
#include "menu_help_key.h"

#include <QMenu>

#include "menu_handle.h"
#include "platform/api/messages.h"
#include "platform/base/windows_types.h"

namespace win {

bool SendMenuHelp(QObject* receiver, const QKeyEvent& event) {
  auto* menu = qobject_cast<QMenu*>(receiver);
  // The keypad flag is ignored, but F1 with Shift, Ctrl or Alt is left alone.
  if (!menu || !menu->isVisible() || event.key() != Qt::Key_F1 ||
      (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return false;
  }
  const HWND owner = MenuOwner(*menu);
  if (!owner) return false;
  SendMessage(owner, WM_HELP);
  return true;
}

}  // namespace win
