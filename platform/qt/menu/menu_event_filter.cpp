/*
 * Installs a single event filter on the application, which sees events before the objects they are
 * meant for. Window events bind waiting accelerators and keep the menu bar in place, and are then
 * passed on; a key press is swallowed when the menu help or an accelerator takes it.
 */
#include "menu_event_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "accelerator_keys.h"
#include "accelerator_registry.h"
#include "menu_bar.h"
#include "menu_help_key.h"
#include "platform/api/frame_window.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"

namespace win {
namespace {

class TMenuEventFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowTitleChange:
        BindAccelerators(object);
        return false;
      case QEvent::Polish:
      case QEvent::Show:
      case QEvent::Resize:
        BindAccelerators(object);
        PlaceMenuBar(object);
        return false;
      case QEvent::KeyPress:
        // Menu help comes first, so an F1 it takes for an open menu does not also run as an
        // accelerator.
        return SendMenuHelp(object, *static_cast<QKeyEvent*>(event)) ||
               TranslateKeyPress(object, *static_cast<QKeyEvent*>(event));
      default:
        return false;
    }
  }

 private:
  // The first of these events reaches a program window while it is being
  // created: the window's caption is set before anything else.
  static void BindAccelerators(QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object)) BindWaitingAccelerators(*widget);
  }
  static void PlaceMenuBar(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Child widgets pass through here too, but only a top-level window can be a frame with a menu
    // bar.
    if (!widget || !widget->isWindow()) return;
    if (auto* frame = dynamic_cast<TFrameWindow*>(WindowFromHwnd(ToHwnd(widget)))) {
      EnsureMenuBar(*frame);
    }
  }
};

QPointer<TMenuEventFilter>& InstalledFilter() {
  // The application owns the filter. QPointer becomes null when the filter is destroyed with it,
  // so a later application gets a new one.
  static QPointer<TMenuEventFilter> filter;
  return filter;
}

}  // namespace

void EnsureMenuEventFilter() {
  QCoreApplication* application = QCoreApplication::instance();
  // Without an application there is nothing to watch yet; the startup function below makes up for
  // such early calls.
  if (!application || InstalledFilter()) return;
  InstalledFilter() = new TMenuEventFilter(application);
  application->installEventFilter(InstalledFilter());
}

}  // namespace win

namespace {

void InstallMenuEventFilter() { win::EnsureMenuEventFilter(); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallMenuEventFilter)
