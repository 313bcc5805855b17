/*
 * Implements TWindow, a window object whose Qt widget comes and goes separately from it. Create
 * builds the widget from Attr, and Destroy or the destructor detaches and removes it; in between,
 * most methods forward to impl_->widget and fall back to Attr or do nothing when it is null.
 * Messages arrive through HandleMessage, which tries the response table and then
 * DefaultProcessing, where WM_CLOSE leads through CanClose to Destroy. Parents hold their children
 * in a list that create and destroy calls walk over copies of, because handlers and destructors
 * can change it.
 */
#include "platform/api/window.h"

#include <QApplication>
#include <algorithm>

#include "owner_announcement.h"
#include "platform/api/application.h"
#include "platform/api/clipboard_failure.h"
#include "platform/api/frame_window.h"
#include "platform/api/system_metrics.h"
#include "platform/host/encoding.h"
#include "platform/ports/clipboard.h"
#include "platform/qt/hwnd_cast.h"
#include "window_impl.h"

namespace win {
namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// An owned window is a dialog-type window transient for its owner (X11's
// WM_TRANSIENT_FOR), so the window manager keeps it above the owner.
Qt::WindowFlags TopLevelFlags(unsigned long style, bool owned) {
  // CustomizeWindowHint turns off Qt's default decorations, so the buttons shown are those the
  // style bits add below.
  Qt::WindowFlags flags =
      (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

bool HasCaption(const TWindow& window) {
  const unsigned long style = window.Attr.style;
  // WS_CAPTION is made of two bits, so both must be set: a WS_POPUP window with just WS_BORDER has
  // no caption.
  return !(style & WS_POPUP) || (style & WS_CAPTION) == WS_CAPTION;
}

int OrDefault(int value, int fallback) { return value == CW_USEDEFAULT ? fallback : value; }

// The outer rectangle the attributes ask for; CW_USEDEFAULT stands for the
// default size at the screen origin.
TRect RequestedRect(const TWindow::TAttributes& attr) {
  // The second pair is a size, not a corner: with all four at CW_USEDEFAULT this gives 0, 0 to
  // 640, 480.
  return TRect({OrDefault(attr.x, 0), OrDefault(attr.y, 0)},
               {OrDefault(attr.w, kDefaultWidth), OrDefault(attr.h, kDefaultHeight)});
}

QString HostText(const std::string& cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

}  // namespace

// Uses the layer's fixed frame metrics, not the window manager's real frame, so sizes come out the
// same on any desktop. Child windows and captionless popups add nothing but their menu bar.
QSize NonClientSize(const TWindow& window) {
  QSize frame(0, window.MenuBarHeight());
  if (window.IsTopLevel() && HasCaption(window)) {
    frame += QSize(2 * kFrameThickness, kCaptionHeight + 2 * kFrameThickness);
  }
  return frame;
}

const TResponseTable TWindow::responseTable{nullptr, {}};

TWindow::TWindow(TWindow* parent, std::string_view caption)
    : parent_(parent), caption_(caption), impl_(std::make_unique<TWindowImpl>()) {
  if (parent_) parent_->AddChild(this);
}

TWindow::~TWindow() {
  // Each deleted child calls RemoveChild on this object, which would invalidate an iterator over
  // children_ itself.
  const std::vector<TWindow*> children = children_;
  for (TWindow* child : children) delete child;
  if (impl_->widget) {
    TWindowWidget* widget = impl_->widget;
    // Detached first, so that events raised by hiding or deleting the widget send no messages to a
    // half-destroyed object.
    widget->Detach();
    widget->hide();
    // While one of the widget's handlers is on the stack, deleting it would pull the object from
    // under that call; the event loop deletes it later instead.
    if (widget->InEventHandler()) {
      widget->deleteLater();
    } else {
      delete widget;
    }
  }
  if (parent_) parent_->RemoveChild(this);
}

void TWindow::AddChild(TWindow* child) { children_.push_back(child); }

void TWindow::RemoveChild(TWindow* child) { std::erase(children_, child); }

bool TWindow::IsTopLevel() const { return !parent_ || !(Attr.style & WS_CHILD); }

HWND TWindow::GetHandle() const { return impl_->widget ? ToHwnd(impl_->widget) : nullptr; }

bool TWindow::IsIconic() const { return impl_->widget && impl_->widget->isMinimized(); }

bool TWindow::Create() {
  // Repeated calls are harmless: an existing widget is kept and nothing is set up twice.
  if (impl_->widget) return true;
  if (parent_ && !parent_->IsWindow()) return false;
  QWidget* parentWidget = parent_ ? parent_->impl_->widget.data() : nullptr;
  const Qt::WindowFlags flags =
      IsTopLevel() ? TopLevelFlags(Attr.style, parentWidget != nullptr) : Qt::Widget;
  auto* widget = new TWindowWidget(*this, parentWidget, flags);
  // Stored before the calls below, since SetWindowPos and Invalidate reach the widget through
  // impl_.
  impl_->widget = widget;
  widget->setWindowTitle(HostText(caption_));
  const TRect requested = RequestedRect(Attr);
  // A default on either axis leaves the placing to the window system; the size is still applied.
  const bool place = Attr.x != CW_USEDEFAULT && Attr.y != CW_USEDEFAULT;
  SetWindowPos(nullptr, requested.left, requested.top, requested.Width(), requested.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | (place ? 0u : SWP_NOMOVE));
  Invalidate(true);
  TWindowImpl::CallSetupWindow(*this);
  // SetupWindow is overridable and may destroy the window, so the widget is checked again here and
  // for the result.
  if (impl_->widget && (Attr.style & WS_VISIBLE)) Show(SW_SHOW);
  return impl_->widget != nullptr;
}

void TWindow::SetupWindow() {
  // Children already created by an override are skipped.
  for (TWindow* child : std::vector<TWindow*>(children_)) {
    if (!child->IsWindow()) child->Create();
  }
}

void TWindow::CleanupWindow() {}

void TWindow::Show(int command) {
  TWindowWidget* widget = impl_->widget;
  if (!widget) return;
  if (command == SW_HIDE) {
    widget->hide();
    Attr.style &= ~WS_VISIBLE;
    return;
  }
  // The style bit follows each Show, even one that comes after Create.
  Attr.style |= WS_VISIBLE;
  widget->show();
  if (!widget->isWindow()) return;
  // Owned windows shown before their owner are announced again now that it is.
  for (TWindow* child : children_) {
    QWidget* owned = child->impl_->widget;
    if (owned && owned->isWindow() && owned->isVisible()) AnnounceOwner(*owned, *widget);
  }
}

bool TWindow::CanClose() {
  // Children without a window have no say; the first refusal ends the search.
  return std::all_of(children_.begin(), children_.end(),
                     [](TWindow* child) { return !child->IsWindow() || child->CanClose(); });
}

void TWindow::CloseWindow(int retVal) {
  if (CanClose()) Destroy(retVal);
}

void TWindow::Destroy(int retVal) {
  TWindowWidget* widget = impl_->widget;
  if (!widget) return;
  // Runs while the widget still exists, so an override can use the handle; child windows go next,
  // before their parent's widget.
  TWindowImpl::CallCleanupWindow(*this);
  for (TWindow* child : std::vector<TWindow*>(children_)) child->Destroy();
  widget->Detach();
  widget->hide();
  // Cleared before the deletion, so GetHandle gives null from here on even when the widget itself
  // is deleted later.
  impl_->widget = nullptr;
  if (widget->InEventHandler()) {
    widget->deleteLater();
  } else {
    delete widget;
  }
  const TApplication* application = TApplication::Current();
  // Closing the main window ends the event loop, with retVal as its exit code.
  if (application && application->GetMainWindow() == this) QCoreApplication::exit(retVal);
}

void TWindow::SetFocus() {
  QWidget* widget = impl_->widget;
  if (!widget) return;
  if (widget->isWindow()) widget->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
}

bool TWindow::IsWindowEnabled() const {
  const QWidget* widget = impl_->widget;
  if (!widget || !widget->isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  // An active modal widget disables all windows but itself and the children inside it.
  return !modal || modal == widget->window();
}

bool TWindow::HasFocus() const { return impl_->widget && impl_->widget->hasFocus(); }

void TWindow::SetCaption(std::string_view caption) {
  caption_ = caption;
  if (impl_->widget) impl_->widget->setWindowTitle(HostText(caption_));
}

TRect TWindow::GetClientRect() const {
  if (impl_->widget) {
    const QSize client = impl_->widget->ClientSize();
    return {0, 0, client.width(), client.height()};
  }
  // Without a widget the answer is worked out from Attr, and a frame larger than the requested
  // size gives 0, not a negative extent.
  const QSize frame = NonClientSize(*this);
  const TRect outer = RequestedRect(Attr);
  return {0, 0, std::max(0, outer.Width() - frame.width()),
          std::max(0, outer.Height() - frame.height())};
}

TRect TWindow::GetWindowRect() const {
  const TWindowWidget* widget = impl_->widget;
  if (!widget) return RequestedRect(Attr);
  const QSize outer = widget->ClientSize() + NonClientSize(*this);
  // For a top-level widget pos() already includes the frame; a child's is relative to its parent
  // and has to be mapped to the screen.
  const QPoint topLeft = widget->isWindow() ? widget->pos() : widget->mapToGlobal(QPoint(0, 0));
  return TRect({topLeft.x(), topLeft.y()}, {outer.width(), outer.height()});
}

bool TWindow::SetWindowPos(HWND insertAfter, int x, int y, int w, int h, unsigned flags) {
  // Attr is updated even without a widget, so a later Create uses the new place and size.
  if (!(flags & SWP_NOMOVE)) Attr.x = x, Attr.y = y;
  if (!(flags & SWP_NOSIZE)) Attr.w = w, Attr.h = h;
  TWindowWidget* widget = impl_->widget;
  if (!widget) return true;
  if (!(flags & SWP_NOSIZE)) {
    // The caller's w and h are outer sizes, while the widget takes the client size.
    widget->SetClientSize(QSize(w, h) - NonClientSize(*this));
  }
  if (!(flags & SWP_NOMOVE)) {
    // A child's y counts from below its parent's menu bar, which Qt's coordinates include: y = 10
    // under a 20-pixel bar moves the widget to 30.
    const int parentMenu = widget->isWindow() || !parent_ ? 0 : parent_->MenuBarHeight();
    widget->MoveTo(QPoint(x, y + parentMenu));
  }
  if (!(flags & SWP_NOZORDER) && !insertAfter) widget->raise();
  if (!(flags & SWP_NOACTIVATE) && widget->isVisible()) widget->activateWindow();
  // Qt puts off move and resize events for a hidden widget, so the change is reported here; a
  // rectangle already reported is not sent twice.
  widget->ReportPosition();
  return true;
}

void TWindow::Invalidate(bool erase) { InvalidateRect(GetClientRect(), erase); }

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (impl_->widget) {
    impl_->widget->Invalidate(QRect(rect.left, rect.top, rect.Width(), rect.Height()), erase);
  }
}

void TWindow::UpdateWindow() {
  // Paints the invalid region at once instead of waiting for the queued event; with nothing
  // invalid, Paint is not called.
  if (impl_->widget) impl_->widget->RunPendingPaint();
}

void TWindow::FlushPaint() {
  if (impl_->widget) impl_->widget->ShowSurfaceNow();
}

void TWindow::ClientToScreen(TPoint& point) const {
  if (!impl_->widget) return;
  const QPoint screen = impl_->widget->mapToGlobal(QPoint(point.x, point.y + MenuBarHeight()));
  point = {screen.x(), screen.y()};
}

void TWindow::ScreenToClient(TPoint& point) const {
  if (!impl_->widget) return;
  const QPoint client = impl_->widget->mapFromGlobal(QPoint(point.x, point.y));
  // Reverses ClientToScreen: the widget's origin is the top of the menu bar, the client area's is
  // below it.
  point = {client.x(), client.y() - MenuBarHeight()};
}

bool TWindow::SetTimer(unsigned id, unsigned ms) {
  if (!impl_->widget) return false;
  // An id already in use restarts its timer with the new interval.
  impl_->widget->StartTimer(id, ms);
  return true;
}

bool TWindow::KillTimer(unsigned id) { return impl_->widget && impl_->widget->StopTimer(id); }

bool TWindow::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
  return win::PostMessage(GetHandle(), message, wParam, lParam);
}

LRESULT TWindow::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
  return win::SendMessage(GetHandle(), message, wParam, lParam);
}

LRESULT TWindow::HandleMessage(const TMessage& message) {
  try {
    // An empty result means no entry handled the message; a handler that returns 0 still counts as
    // handled and skips the default.
    if (const std::optional<LRESULT> result = GetResponseTable().Dispatch(*this, message)) {
      return *result;
    }
    return DefaultProcessing(message);
  } catch (const TXClipboard&) {
    // The one failure that reaches the program's handlers: the record is as
    // it was, the teacher is told, and the program goes on.
    ReportClipboardFailure(GetHandle());
    return 0;
  }
}

LRESULT TWindow::DefaultProcessing(const TMessage& message) {
  // A response table entry for WM_CLOSE takes the place of this, so such a handler must call
  // CloseWindow itself if the window is to close.
  if (message.message == WM_CLOSE) CloseWindow();
  return 0;
}

void TWindow::Paint(TDC&, bool, TRect&) {}

}  // namespace win
