#include "runtime_folder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace win::test {

TRuntimeFolder::TRuntimeFolder()
    : previous_(qgetenv("XDG_RUNTIME_DIR")),
      hadPrevious_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
  // QTemporaryDir creates its folder with mode 0700.
  qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit());
}

TRuntimeFolder::~TRuntimeFolder() {
  if (hadPrevious_)
    qputenv("XDG_RUNTIME_DIR", previous_);
  else
    qunsetenv("XDG_RUNTIME_DIR");
}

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
