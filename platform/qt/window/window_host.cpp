#include "platform/qt/window_host.h"

#include <QApplication>
#include <QtCore/QByteArray>

#include "window_widget.h"

namespace win {

TWindow* WindowFromHwnd(HWND window) {
  TWindowWidget* widget = TWindowWidget::Live(window);
  return widget ? widget->Owner() : nullptr;
}

QImage ClientSurface(HWND window) {
  TWindowWidget* widget = TWindowWidget::Live(window);
  return widget ? widget->Surface() : QImage();
}

void SetMenuBarWidget(HWND window, QWidget* menuBar) {
  if (TWindowWidget* widget = TWindowWidget::Live(window)) widget->SetMenuBar(menuBar);
}

// Layout is pixel-exact at scale factor 1, and the program runs on X11 (in a
// Wayland session through XWayland) because only X11 lets it place windows
// and move the pointer.
void PinDisplaySettingsBeforeApplication() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", "1");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
}

void PinDisplaySettingsAfterApplication() { QApplication::setStyle(QStringLiteral("Fusion")); }

}  // namespace win
