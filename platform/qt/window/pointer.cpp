/*
 * Reads and sets the pointer position in Qt's global coordinates; both calls always return true.
 */
#include "platform/api/pointer.h"

#include <QCursor>

namespace win {

bool GetCursorPos(TPoint& point) {
  const QPoint position = QCursor::pos();
  point = {position.x(), position.y()};
  return true;
}

bool SetCursorPos(int x, int y) {
  QCursor::setPos(x, y);
  return true;
}

}  // namespace win
