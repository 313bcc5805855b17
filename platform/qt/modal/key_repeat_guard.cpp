#include "key_repeat_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <map>

namespace win {
namespace {

class TKeyRepeatGuard : public QObject {
 public:
  explicit TKeyRepeatGuard(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
      return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    if (!widget) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!key->isAutoRepeat()) {
      Note(type, key->key(), widget->window());
      return false;
    }
    const auto found = pressedIn_.find(key->key());
    if (found != pressedIn_.end() && found->second == widget->window()) return false;
    // Accepted, a shortcut override keeps the shortcuts from taking the key.
    event->accept();
    return true;
  }

 private:
  void Note(QEvent::Type type, int key, const QWidget* window) {
    if (type == QEvent::KeyPress) pressedIn_[key] = window;
    if (type == QEvent::KeyRelease) pressedIn_.erase(key);
  }

  std::map<int, QPointer<const QWidget>> pressedIn_;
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
