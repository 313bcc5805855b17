#include "platform/qt/window_host.h"

#include <QApplication>
#include <QtCore/QByteArray>
#include <cmath>

#include "platform/host/device_scale.h"
#include "window_widget.h"
#include "x_resource_dpi.h"

namespace win {
namespace {

int chosenScale = 1;

std::optional<std::string> Variable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qgetenv(name).toStdString();
}

bool RunsOnX11() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return platform == "xcb" || platform.startsWith("xcb:");
}

// The X server is asked only when the variables leave the scale open, or
// when a scale above 1 needs the density for point-sized text.
TScaleHints SessionHints() {
  TScaleHints hints{Variable("QT_SCALE_FACTOR"), Variable("QT_SCREEN_SCALE_FACTORS"),
                    Variable("GDK_SCALE"), std::nullopt};
  const std::optional<int> asked = ExplicitDeviceScale(hints);
  if (RunsOnX11() && (!asked || *asked > 1)) hints.xftDpi = ReadXftDpi();
  return hints;
}

}  // namespace

int DeviceScale() { return chosenScale; }

QPoint PixelAt(QPointF position) {
  return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

// The display may still have the window at its old place even where Qt
// already has the new one: the client area's place is asked of the display.
QPoint PendingMoveOffset(const QWidget* window) {
  const auto* widget = qobject_cast<const TWindowWidget*>(window);
  if (!widget || !widget->isWindow() || !widget->MovePending()) return {};
  const QPoint frame = widget->geometry().topLeft() - widget->pos();
  return widget->WindowPos() + frame - widget->mapToGlobal(QPoint(0, 0));
}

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

// Layout is pixel-exact in logical pixels; Qt multiplies them by exactly the
// whole-number scale the session asks for and by nothing else (no factor of
// its own per screen). The program runs on X11 (in a Wayland session through
// XWayland) because only X11 lets it place windows and move the pointer.
void PinDisplaySettingsBeforeApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  const TScaleHints hints = SessionHints();
  chosenScale = DeviceScaleFor(hints);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(chosenScale));
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  const std::optional<int> fontDpi = LogicalFontDpi(hints, chosenScale);
  if (fontDpi && !qEnvironmentVariableIsSet("QT_FONT_DPI")) {
    qputenv("QT_FONT_DPI", QByteArray::number(*fontDpi));
  }
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void PinDisplaySettingsAfterApplication() { QApplication::setStyle(QStringLiteral("Fusion")); }

}  // namespace win
