#include "clip_guard.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "clip_area.h"
#include "platform/qt/window_host.h"

namespace win {
namespace {

std::function<void()>& LostHandler() {
  static std::function<void()> handler;
  return handler;
}

bool IsMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
         type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

bool IsModalWindow(QObject* object) {
  if (!object->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(object);
  return widget->isWindow() && widget->isModal();
}

bool IsPopup(QObject* object) {
  return object->isWidgetType() && static_cast<QWidget*>(object)->windowType() == Qt::Popup;
}

// The program window the rectangle lies in: the grab is taken through it.
// The active window comes first, so that another window lying over the
// rectangle does not take the grab.
QWidget* WindowAt(const QRect& pixels) {
  QWidget* active = QApplication::activeWindow();
  if (active && active->frameGeometry().contains(pixels.center())) return active;
  QWidget* window = QApplication::topLevelAt(pixels.center());
  return window ? window : active;
}

}  // namespace

TClipGuard* TClipGuard::Instance() {
  static QPointer<TClipGuard> guard;
  if (!guard && QCoreApplication::instance()) guard = new TClipGuard(QCoreApplication::instance());
  return guard;
}

TClipGuard::TClipGuard(QObject* parent) : QObject(parent) {
  connect(qApp, &QCoreApplication::aboutToQuit, this, &TClipGuard::Release);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) ReleaseByLayer();
          });
}

// The application is going away with its display connection, which ends a
// grab by itself; the connection may already be closed here.
TClipGuard::~TClipGuard() = default;

void TClipGuard::SetLostHandler(std::function<void()> handler) {
  LostHandler() = std::move(handler);
}

void TClipGuard::Confine(const TRect& rect) {
  if (!rect_) qApp->installEventFilter(this);
  rect_ = rect;
  pixels_ = ClipPixels(rect);
  const QPoint now = QCursor::pos();
  const QPoint inside = ClampInto(pixels_, now);
  if (inside != now) QCursor::setPos(inside);
  ConfineNatively();
}

void TClipGuard::ConfineNatively() {
  if (!native_) native_ = TXcbConfinement::ForApplication();
  if (native_) native_->Confine(WindowAt(pixels_), pixels_);
}

void TClipGuard::Release() {
  if (!rect_) return;
  qApp->removeEventFilter(this);
  rect_.reset();
  if (native_) native_->Release();
}

void TClipGuard::ReleaseByLayer() {
  if (!rect_) return;
  Release();
  if (LostHandler()) LostHandler()();
}

bool TClipGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (IsMouseEvent(type) && watched->isWidgetType()) {
    return ClampMouse(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
  }
  if (type == QEvent::Show && IsModalWindow(watched)) {
    ReleaseByLayer();
  } else if (type == QEvent::Hide && IsPopup(watched)) {
    // Qt ends its popup grab after the popup is hidden; take ours back after that.
    QTimer::singleShot(0, this, [this] {
      if (rect_) ConfineNatively();
    });
  }
  return false;
}

// An event outside the rectangle is delivered as if it had happened at the
// nearest point inside, and the pointer is moved there. Qt rounds the global
// position on its way to the widget; the position in the window keeps the
// device pixel's fraction.
bool TClipGuard::ClampMouse(QWidget* receiver, const QMouseEvent& event) {
  const QPoint pixel = PixelAt(receiver->window()->mapToGlobal(event.scenePosition()));
  const QPoint inside = ClampInto(pixels_, pixel);
  if (inside == pixel) return false;
  QCursor::setPos(inside);
  const QPointF global(inside);
  QMouseEvent clamped(event.type(), receiver->mapFromGlobal(global),
                      receiver->window()->mapFromGlobal(global), global, event.button(),
                      event.buttons(), event.modifiers(), event.pointingDevice());
  QCoreApplication::sendEvent(receiver, &clamped);
  return true;
}

}  // namespace win
