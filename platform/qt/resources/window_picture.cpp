/*
 * Saves a window's picture as PNG, whatever the path's extension; false without a widget or when
 * saving fails.
 */
#include "platform/api/window_picture.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "platform/qt/hwnd_cast.h"

namespace win {

bool SaveWindowPicture(HWND window, const std::string& path) {
  QWidget* widget = ToWidget(window);
  return widget && widget->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace win
