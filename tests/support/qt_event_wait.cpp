#include "qt_event_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace win::test {

bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs) {
  if (done()) return true;
  // Checked on a short timer: some conditions (a reply on another thread, a
  // file another process writes) raise no event of their own here.
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  check.start(10);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

}  // namespace win::test
