#include "platform/api/window_icon.h"

#include <QApplication>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "platform/api/window.h"
#include "platform/qt/hwnd_cast.h"

namespace win {

namespace {

// The sizes title bars, taskbars and window switchers show. The generator's
// 128 and 256 reach the desktop through the installed icon theme: in a
// window's _NET_WM_ICON they would make it 350 KB, sent again for every
// distribution window a paste creates.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

// Read from the resources at the first use, then shared: a window made again
// and again (the distribution window at each paste) adds nothing.
const QIcon& CachedIcon(std::string_view iconName) {
  static std::map<std::string, QIcon, std::less<>> icons;
  auto found = icons.find(iconName);
  if (found != icons.end()) return found->second;
  QIcon icon;
  const QString name = QString::fromUtf8(iconName.data(), static_cast<int>(iconName.size()));
  for (int size : kIconSizes) {
    icon.addFile(QStringLiteral(":/icons/%1_%2.png").arg(name).arg(size), QSize(size, size));
  }
  return icons.emplace(std::string(iconName), icon).first->second;
}

}  // namespace

void SetWindowIcon(TWindow& window, std::string_view iconName) {
  if (QWidget* widget = ToWidget(window.GetHandle())) widget->setWindowIcon(CachedIcon(iconName));
}

void SetProgramIcon(std::string_view iconName) {
  QApplication::setWindowIcon(CachedIcon(iconName));
}

}  // namespace win
