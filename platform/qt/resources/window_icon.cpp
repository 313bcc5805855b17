/*
 * Builds one icon from three sizes of the same picture, so that "app" reads :/icons/app_16.png,
 * app_32.png and app_48.png; without a widget the icon is dropped.
 */
#include "platform/window_icon.h"

#include <QIcon>
#include <QString>
#include <QWidget>

#include "platform/qt/hwnd_cast.h"
#include "platform/window.h"

namespace win {

void SetWindowIcon(TWindow& window, std::string_view iconName) {
  QIcon icon;
  const QString name = QString::fromUtf8(iconName.data(), static_cast<int>(iconName.size()));
  for (int size : {16, 32, 48}) {
    icon.addFile(QStringLiteral(":/icons/%1_%2.png").arg(name).arg(size));
  }
  if (QWidget* widget = ToWidget(window.GetHandle())) widget->setWindowIcon(icon);
}

}  // namespace win
