#include "key_repeat_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>
#include <optional>

namespace win {
namespace {

// Where a key last went down, and when it last came up.
struct THeldKey {
  QPointer<QWindow> window;
  std::optional<quint64> releasedAt;
};

// Key presses and releases are judged once each, as they reach the window;
// the shortcut check that runs before a press reaches it is judged alike.
class TKeyRepeatGuard : public QObject {
 public:
  explicit TKeyRepeatGuard(QObject* parent)
      : QObject(parent), serverTimes_(QGuiApplication::platformName() == "xcb") {}

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride) return Override(receiver, *event);
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* window = qobject_cast<QWindow*>(receiver);
    return window && Arrived(window, static_cast<const QKeyEvent&>(*event));
  }

 private:
  // Qt marks a repeat by the release that comes just before it. When the
  // two reach the program in separate reads, Qt misses that; the X server
  // still gives both the same time.
  bool IsRepeat(const QKeyEvent& key) const {
    if (key.isAutoRepeat()) return true;
    if (!serverTimes_ || key.type() == QEvent::KeyRelease) return false;
    const auto found = held_.find(key.key());
    return found != held_.end() && found->second.releasedAt == key.timestamp();
  }

  bool StrayRepeat(const QKeyEvent& key, const QWindow* window) const {
    if (!IsRepeat(key)) return false;
    const auto found = held_.find(key.key());
    return found == held_.end() || found->second.window != window;
  }

  bool Arrived(QWindow* window, const QKeyEvent& key) {
    const bool stray = StrayRepeat(key, window);
    THeldKey& held = held_[key.key()];
    if (key.type() == QEvent::KeyPress) {
      if (!IsRepeat(key)) held.window = window;
      held.releasedAt.reset();
    } else if (!key.isAutoRepeat()) {
      held.releasedAt = key.timestamp();
    }
    return stray;
  }

  bool Override(QObject* receiver, QEvent& event) const {
    const QWindow* window = qobject_cast<QWindow*>(receiver);
    if (const auto* widget = qobject_cast<QWidget*>(receiver))
      window = widget->window()->windowHandle();
    if (!window || !StrayRepeat(static_cast<const QKeyEvent&>(event), window)) return false;
    // Accepted, the override keeps every shortcut from taking the key.
    event.accept();
    return true;
  }

  const bool serverTimes_;
  std::map<int, THeldKey> held_;
};

// A test may make a new application after the last one went.
QPointer<TKeyRepeatGuard> installed;

}  // namespace

void GuardKeyRepeats() {
  if (installed || !qApp) return;
  installed = new TKeyRepeatGuard(qApp);
  qApp->installEventFilter(installed);
}

}  // namespace win
