#include "window_widget.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtCore/QCoreApplication>
#include <memory>
#include <unordered_set>

#include "device_pixel_draw.h"
#include "platform/api/drop_files.h"
#include "platform/api/system_metrics.h"
#include "platform/api/window.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "virtual_keys.h"
#include "window_events.h"
#include "window_impl.h"
#include "window_paint_dc.h"

namespace win {
namespace {

std::unordered_set<QWidget*>& LiveWidgets() {
  static std::unordered_set<QWidget*> widgets;
  return widgets;
}

unsigned KeyFlags(const QMouseEvent& event) {
  unsigned keys = 0;
  if (event.buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (event.buttons() & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

unsigned ButtonMessage(Qt::MouseButton button, bool down) {
  switch (button) {
    case Qt::LeftButton:
      return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Qt::RightButton:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default:
      return 0;
  }
}

// Repeat count 1; bit 30 the key was down before; bit 31 it is being released.
LPARAM KeyParam(const QKeyEvent& event, bool release) {
  LPARAM param = 1;
  if (release || event.isAutoRepeat()) param |= LPARAM{1} << 30;
  if (release) param |= LPARAM{1} << 31;
  return param;
}

// The local files of a drag, as host paths; links to other places are left out.
std::vector<std::string> LocalFiles(const QMimeData* mime) {
  std::vector<std::string> paths;
  if (!mime || !mime->hasUrls()) return paths;
  for (const QUrl& url : mime->urls()) {
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}

// Counts a handler run in progress, so that the window is not deleted under it.
class TDepthGuard {
 public:
  explicit TDepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~TDepthGuard() { --depth_; }
  TDepthGuard(const TDepthGuard&) = delete;
  TDepthGuard& operator=(const TDepthGuard&) = delete;

 private:
  int& depth_;
};

// The logical pixel under the pointer in the widget. Qt rounds position()
// to whole logical pixels on its way from the window to the widget, which at
// a device scale above 1 moves the second half of a pixel into the next; the
// position in the window keeps the device pixel's fraction.
QPoint PointerPixelIn(const QWidget& widget, const QMouseEvent& event) {
  const QPoint offset = widget.isWindow() ? QPoint() : widget.mapTo(widget.window(), QPoint());
  return PixelAt(event.scenePosition()) - offset;
}

}  // namespace

void FlushAllWindows() { TWindowWidget::ShowAllSurfacesNow(); }

TWindowWidget::TWindowWidget(TWindow& owner, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), owner_(&owner), surface_(1, 1, QImage::Format_RGB32) {
  LiveWidgets().insert(this);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.fill(Qt::white);
}

TWindowWidget::~TWindowWidget() { LiveWidgets().erase(this); }

TWindowWidget* TWindowWidget::Live(HWND window) {
  QWidget* widget = ToWidget(window);
  if (!widget || !LiveWidgets().contains(widget)) return nullptr;
  return static_cast<TWindowWidget*>(widget);
}

// A window shown moments ago may not have had its first expose from the window
// system yet, and Qt draws nothing on a window it has not seen mapped; what it
// has drawn still goes out now, and Qt's own first expose follows as usual.
void TWindowWidget::ShowAllSurfacesNow() {
  const std::unordered_set<QWidget*> widgets = LiveWidgets();
  for (QWidget* widget : widgets) {
    if (LiveWidgets().contains(widget)) static_cast<TWindowWidget*>(widget)->ShowSurfaceNow();
  }
}

void TWindowWidget::ShowSurfaceNow() {
  if (!isVisible()) return;
  QWidget* topLevel = window();
  const bool unmapped = !topLevel->testAttribute(Qt::WA_Mapped);
  if (unmapped) topLevel->setAttribute(Qt::WA_Mapped);
  repaint();
  if (unmapped) topLevel->setAttribute(Qt::WA_Mapped, false);
}

int TWindowWidget::MenuBarHeight() const { return owner_ ? owner_->MenuBarHeight() : 0; }

QSize TWindowWidget::ClientSize() const {
  return {width(), std::max(0, height() - MenuBarHeight())};
}

QImage& TWindowWidget::Surface() {
  SyncSurface();
  return surface_;
}

// The surface follows the client size at the device scale; what it already
// shows is kept and the uncovered part is painted.
void TWindowWidget::SyncSurface() {
  const QSize client = ClientSize();
  const int scale = DeviceScale();
  if (client.isEmpty() ||
      (client * scale == surface_.size() && surface_.devicePixelRatio() == scale)) {
    return;
  }
  QImage resized(client * scale, QImage::Format_RGB32);
  resized.setDevicePixelRatio(scale);
  resized.fill(Qt::white);
  QPainter(&resized).drawImage(0, 0, surface_);
  const QRegion exposed = QRegion(QRect(QPoint(0, 0), client)) -
                          QRect(QPoint(0, 0), surface_.deviceIndependentSize().toSize());
  surface_ = resized;
  Invalidate(exposed, true);
}

void TWindowWidget::SetClientSize(QSize size) {
  if (!isWindow()) {
    resize(size.width(), size.height() + MenuBarHeight());
    return;
  }
  const QSize whole(size.width(), size.height() + MenuBarHeight());
  if (owner_ && (owner_->Attr.style & WS_THICKFRAME)) {
    resize(whole);
  } else {
    setFixedSize(whole);
  }
}

void TWindowWidget::SetMenuBar(QWidget* menuBar) {
  delete menuBar_;
  menuBar_ = menuBar;
  if (!menuBar) return;
  menuBar->setParent(this);
  // The window's cursor is the client area's; the menu bar keeps the arrow.
  menuBar->setCursor(Qt::ArrowCursor);
  menuBar->setGeometry(0, 0, width(), MenuBarHeight());
  menuBar->show();
}

void TWindowWidget::Invalidate(const QRegion& region, bool erase) {
  const QRegion inside = region & QRect(QPoint(0, 0), ClientSize());
  if (inside.isEmpty()) return;
  invalid_ += inside;
  erasePending_ = erasePending_ || erase;
  QueuePaint();
}

void TWindowWidget::QueuePaint() {
  if (paintQueued_ || inPaint_) return;
  paintQueued_ = true;
  QCoreApplication::postEvent(this, new QEvent(PaintEventType()));
}

void TWindowWidget::RunPendingPaint() {
  if (!inPaint_ && !invalid_.isEmpty()) RunPaint();
}

// As BeginPaint does: the region is validated (and erased when asked) before
// Paint runs, so a box that Paint opens finds nothing left to paint.
void TWindowWidget::RunPaint() {
  paintQueued_ = false;
  SyncSurface();
  if (!owner_ || inPaint_ || invalid_.isEmpty() || !isVisible()) return;
  const QRegion region = invalid_;
  const bool erase = erasePending_;
  invalid_ = QRegion();
  erasePending_ = false;
  if (erase) {
    QPainter painter(&surface_);
    for (const QRect& rect : region) painter.fillRect(rect, Qt::white);
  }
  const QRect bounds = region.boundingRect();
  TRect rect(bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1);
  inPaint_ = true;
  {
    TWindowPaintDC dc(this, region);
    TWindowImpl::CallPaint(*owner_, dc, erase, rect);
  }
  inPaint_ = false;
  update(region.translated(0, MenuBarHeight()));
  if (!invalid_.isEmpty()) QueuePaint();
}

void TWindowWidget::ShowSurface(const QRect& clientRect) {
  update(clientRect.translated(0, MenuBarHeight()));
}

void TWindowWidget::StartTimer(unsigned id, unsigned ms) {
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, id] {
      TDepthGuard guard(eventDepth_);
      Send(WM_TIMER, id, 0);
    });
  }
  timer->start(static_cast<int>(ms));
}

bool TWindowWidget::StopTimer(unsigned id) {
  auto found = timers_.find(id);
  if (found == timers_.end()) return false;
  found->second->stop();
  found->second->deleteLater();
  timers_.erase(found);
  return true;
}

void TWindowWidget::ReportPosition() {
  if (!owner_) return;
  const TRect outer = owner_->GetWindowRect();
  WINDOWPOS position{ToHwnd(this),  nullptr,        outer.left, outer.top,
                     outer.Width(), outer.Height(), 0};
  if (reported_ && position.x == lastReported_.x && position.y == lastReported_.y &&
      position.cx == lastReported_.cx && position.cy == lastReported_.cy) {
    return;
  }
  reported_ = true;
  lastReported_ = position;
  Send(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

LRESULT TWindowWidget::Send(unsigned message, WPARAM wParam, LPARAM lParam) {
  return owner_ ? owner_->HandleMessage({message, wParam, lParam}) : 0;
}

// The deferred delete that ends the widget is the one event not counted: the
// widget is gone when it returns.
bool TWindowWidget::event(QEvent* event) {
  if (event->type() == QEvent::DeferredDelete) return QWidget::event(event);
  TDepthGuard guard(eventDepth_);
  if (event->type() == MessageEventType()) {
    if (owner_) owner_->HandleMessage(static_cast<TMessageEvent*>(event)->Message());
    return true;
  }
  if (event->type() == PaintEventType()) {
    RunPaint();
    return true;
  }
  return QWidget::event(event);
}

void TWindowWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawAtDeviceScale(painter, QPoint(0, MenuBarHeight()), surface_, surface_.rect());
}

void TWindowWidget::resizeEvent(QResizeEvent*) {
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), MenuBarHeight());
  SyncSurface();
  ReportPosition();
}

void TWindowWidget::MoveTo(QPoint to) {
  if (isWindow() && isVisible()) pendingMove_.Expect(to, pos());
  move(to);
}

void TWindowWidget::moveEvent(QMoveEvent*) {
  pendingMove_.Report(pos());
  ReportPosition();
}

void TWindowWidget::showEvent(QShowEvent*) {
  if (!invalid_.isEmpty()) QueuePaint();
}

// The close box asks the window through WM_CLOSE; the window decides.
void TWindowWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  Send(WM_CLOSE, 0, 0);
}

void TWindowWidget::SendMouse(unsigned message, const QMouseEvent& event) {
  if (message == 0) return;
  const QPoint point = PointerPixelIn(*this, event) - QPoint(0, MenuBarHeight());
  Send(message, KeyFlags(event), MakePointParam(point.x(), point.y()));
}

void TWindowWidget::mousePressEvent(QMouseEvent* event) {
  SendMouse(ButtonMessage(event->button(), true), *event);
}

void TWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  SendMouse(ButtonMessage(event->button(), false), *event);
}

// Without CS_DBLCLKS a second click is just another press.
void TWindowWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TWindowWidget::mouseMoveEvent(QMouseEvent* event) { SendMouse(WM_MOUSEMOVE, *event); }

// A key press gives WM_KEYDOWN and then, for a key that types, one WM_CHAR per
// CP932 byte of its text (a double-byte character comes as two).
void TWindowWidget::keyPressEvent(QKeyEvent* event) {
  const LPARAM param = KeyParam(*event, false);
  if (const unsigned key = VirtualKey(event->key())) Send(WM_KEYDOWN, key, param);
  if (event->text().isEmpty()) return;
  for (const char byte : Utf8ToCp932(event->text().toStdString())) {
    Send(WM_CHAR, static_cast<unsigned char>(byte), param);
  }
}

void TWindowWidget::keyReleaseEvent(QKeyEvent* event) {
  if (const unsigned key = VirtualKey(event->key())) Send(WM_KEYUP, key, KeyParam(*event, true));
}

// Only a drag that carries local files may be dropped (the widget accepts
// drops only after DragAcceptFiles).
void TWindowWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void TWindowWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

// As on Windows, WM_DROPFILES comes after the drag has ended, so that a box
// the handler opens does not keep the file manager waiting.
void TWindowWidget::dropEvent(QDropEvent* event) {
  auto drop = std::make_shared<TDropFiles>(TDropFiles{LocalFiles(event->mimeData()), {}});
  if (drop->paths.empty()) return;
  event->acceptProposedAction();
  const QPoint point = PixelAt(event->position()) - QPoint(0, MenuBarHeight());
  drop->point = {point.x(), point.y()};
  QMetaObject::invokeMethod(
      this, [this, drop] { Send(WM_DROPFILES, reinterpret_cast<WPARAM>(drop.get()), 0); },
      Qt::QueuedConnection);
}

}  // namespace win
