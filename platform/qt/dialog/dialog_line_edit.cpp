#include "dialog_line_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace win {

// Keys the edit leaves alone (Enter, Escape) go on to the dialog untold.
void TDialogLineEdit::keyPressEvent(QKeyEvent* event) {
  QLineEdit::keyPressEvent(event);
  if (onTyped && event->isAccepted() && !event->text().isEmpty()) onTyped(event->text());
}

void TDialogLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  QLineEdit::inputMethodEvent(event);
  if (onTyped && !event->commitString().isEmpty()) onTyped(event->commitString());
}

}  // namespace win
