#include "platform/api/background_work.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

namespace win {

void RunWhileServingEvents(const std::function<void()>& work) {
  QEventLoop loop;
  // Queued, so that an end before exec() starts is not missed.
  std::thread worker([&work, &loop] {
    work();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
}

}  // namespace win
