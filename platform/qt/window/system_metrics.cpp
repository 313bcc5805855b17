/*
 * Answers size queries from fixed frame constants and from Qt's screens. Queries about one screen
 * first settle which screen a window is on, while the list of screens needs no window.
 */
#include "platform/api/system_metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/api/application.h"
#include "platform/api/frame_window.h"
#include "platform/base/windows_types.h"
#include "window_widget.h"

namespace win {
namespace {

QScreen* ScreenOf(HWND window) {
  // Without a handle the application's main window decides, if there is one yet.
  if (!window) {
    const TApplication* application = TApplication::Current();
    if (application && application->GetMainWindow()) {
      window = application->GetMainWindow()->GetHandle();
    }
  }
  // A handle whose widget has gone leads to the primary screen, not back to the main window's.
  if (TWindowWidget* widget = TWindowWidget::Live(window)) return widget->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

int GetSystemMetrics(int index, HWND window) {
  switch (index) {
    case SM_CXFRAME:
    case SM_CYFRAME:
      return kFrameThickness;
    case SM_CYCAPTION:
      return kCaptionHeight;
    case SM_CYMENU:
      return kMenuBarHeight;
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
      const QScreen* screen = ScreenOf(window);
      // Qt has no primary screen when none is connected; the size is then 0.
      if (!screen) return 0;
      const QRect geometry = screen->geometry();
      return index == SM_CXSCREEN ? geometry.width() : geometry.height();
    }
    default:
      // An unsupported index also gives 0.
      return 0;
  }
}

std::vector<TRect> ScreenRects() {
  std::vector<TRect> rects;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    // QRect's right() and bottom() name the last pixel inside, so the excluded edges are computed
    // from the size: a screen at 1920 that is 1920 wide ends at 3840, where right() gives 3839.
    rects.emplace_back(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
  }
  return rects;
}

TRect WorkAreaOf(HWND window) {
  const QScreen* screen = ScreenOf(window);
  if (!screen) return {};
  // Leaves out what the desktop reserves, such as panels, where the platform reports it.
  const QRect area = screen->availableGeometry();
  return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

}  // namespace win
