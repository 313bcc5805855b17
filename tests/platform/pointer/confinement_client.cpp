// Runs on an X display: confines the pointer through the layer, then moves
// it from a second display connection (as another program would) and prints
// where the server left it, one "stage x y" line per step.
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/api/cursor_clip.h"
#include "platform/qt/pointer/clip_guard.h"
#include "platform/qt/window_host.h"

namespace {

class TOtherProgram {
 public:
  TOtherProgram() : connection_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~TOtherProgram() { xcb_disconnect(connection_); }
  TOtherProgram(const TOtherProgram&) = delete;
  TOtherProgram& operator=(const TOtherProgram&) = delete;

  // A window of this program takes the keyboard focus from the application.
  void TakeFocus() {
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 50, 50, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(connection_, window);
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  void MoveAndReport(const char* stage, int x, int y) {
    xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0, static_cast<int16_t>(x),
                     static_cast<int16_t>(y));
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr);
    if (reply) std::printf("%s %d %d\n", stage, reply->root_x, reply->root_y);
    std::free(reply);
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

xcb_connection_t* ApplicationConnection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Until the server has done what the application asked of it so far.
void SyncWithServer() {
  xcb_connection_t* connection = ApplicationConnection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// A popup menu opens and closes, as after a right click. Where Qt's popup
// grab replaces the confinement and its end frees the pointer (seen on some
// servers), the application's grab is ended here the same way while the
// popup is open.
bool OpenAndClosePopup() {
  QMenu menu;
  menu.addAction(QStringLiteral("item"));
  menu.popup(QPoint(300, 250));
  if (!QTest::qWaitForWindowExposed(&menu)) return false;
  xcb_ungrab_pointer(ApplicationConnection(), XCB_CURRENT_TIME);
  SyncWithServer();
  menu.close();
  QCoreApplication::processEvents();
  SyncWithServer();
  QCoreApplication::processEvents();
  SyncWithServer();
  return true;
}

const win::TRect kRow{150, 200, 350, 200};

void ReportNative(const char* stage) {
  std::printf("%s %d\n", stage, win::TClipGuard::Instance()->NativelyConfined() ? 1 : 0);
}

bool ShowWindowWithFocus(QWidget& window) {
  window.setGeometry(100, 100, 400, 300);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  window.activateWindow();
  return QTest::qWaitFor(
      [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; });
}

bool ConfineAcrossAPopupAndRelease(TOtherProgram& other) {
  win::ClipCursor(&kRow);
  ReportNative("native");
  other.MoveAndReport("confined-top-left", 10, 10);
  other.MoveAndReport("confined-bottom-right", 900, 700);
  if (!OpenAndClosePopup()) return false;
  ReportNative("native-after-popup");
  other.MoveAndReport("confined-after-popup", 10, 10);
  win::ClipCursor(nullptr);
  other.MoveAndReport("released", 10, 10);
  return true;
}

void ConfineAndLoseTheFocus(TOtherProgram& other) {
  int lost = 0;
  win::SetClipCursorLostHandler([&lost] { ++lost; });
  win::ClipCursor(&kRow);
  other.TakeFocus();
  win::TRect inForce;
  const bool released = QTest::qWaitFor([&inForce] { return !win::GetClipCursor(inForce); });
  std::printf("lost-on-focus-out %d %d\n", released ? 1 : 0, lost);
  other.MoveAndReport("free-after-focus-out", 10, 10);
  win::SetClipCursorLostHandler({});
}

void ConfineAndQuit(TOtherProgram& other) {
  win::ClipCursor(&kRow);
  QTimer::singleShot(0, qApp, [&other] {
    other.MoveAndReport("confined-before-quit", 10, 10);
    QCoreApplication::quit();
  });
  QApplication::exec();
  other.MoveAndReport("free-after-quit", 10, 10);
}

// As a drag does: the press confines the pointer, the release frees it.
class TDragLikeWindow : public QWidget {
 public:
  bool pressed = false;
  bool released = false;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    pressed = true;
    win::ClipCursor(&kRow);
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    released = true;
    win::ClipCursor(nullptr);
  }
};

// Only where xdotool can press the real button; the stages are missing otherwise.
bool DragWithTheButtonHeld(TOtherProgram& other, TDragLikeWindow& window) {
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xdotool.isEmpty()) return true;
  QProcess::execute(xdotool,
                    {QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("150"),
                     QStringLiteral("mousedown"), QStringLiteral("1")});
  if (!QTest::qWaitFor([&window] { return window.pressed; })) return false;
  other.MoveAndReport("confined-while-held", 10, 10);
  QProcess::execute(xdotool, {QStringLiteral("mouseup"), QStringLiteral("1")});
  if (!QTest::qWaitFor([&window] { return window.released; })) return false;
  other.MoveAndReport("free-after-button-up", 10, 10);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  win::PinDisplaySettingsBeforeApplication();
  QApplication application(argc, argv);
  TDragLikeWindow window;
  if (!ShowWindowWithFocus(window)) return 2;
  TOtherProgram other;
  if (!DragWithTheButtonHeld(other, window)) return 5;
  if (!ConfineAcrossAPopupAndRelease(other)) return 3;
  ConfineAndLoseTheFocus(other);
  ConfineAndQuit(other);
  std::fflush(stdout);
  return 0;
}
