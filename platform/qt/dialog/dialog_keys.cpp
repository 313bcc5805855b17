/*
 * Turns Enter and Escape presses into posted WM_COMMAND messages. The filter returns true for a
 * press it handles, so the widget it was meant for never sees it, and false for the rest.
 */
#include "dialog_keys.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/hwnd_cast.h"

namespace win {

int ControlId(const QWidget* widget) {
  const QVariant id = widget ? widget->property("controlId") : QVariant();
  return id.isValid() ? id.toInt() : -1;
}

void PostCommand(const TDialog& dialog, int id, QWidget* control) {
  PostMessage(dialog.GetHandle(), WM_COMMAND, static_cast<WPARAM>(id & 0xFFFF),
              reinterpret_cast<LPARAM>(ToHwnd(control)));
}

bool TDialogKeys::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Shift and the keypad flag pass, so the keypad's Enter counts too.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (key->key() == Qt::Key_Escape) {
    PostCommand(dialog_, IDCANCEL, nullptr);
    return true;
  }
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  const QWidget* window = ToWidget(dialog_.GetHandle());
  QWidget* focused = window ? window->focusWidget() : nullptr;
  QWidget* button = qobject_cast<QPushButton*>(focused) ? focused : nullptr;
  if (!button) button = ToWidget(dialog_.GetDlgItem(dialog_.GetDefaultId()));
  const int id = button ? ControlId(button) : dialog_.GetDefaultId();
  // A disabled button posts nothing, yet the key is still swallowed. Without a button widget the
  // default id goes out with a null control.
  if (!button || button->isEnabled()) PostCommand(dialog_, id, button);
  return true;
}

}  // namespace win
