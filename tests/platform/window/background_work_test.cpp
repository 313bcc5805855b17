// Blocking work on a thread of its own while the event loop goes on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <future>
#include <thread>

#include "platform/api/background_work.h"

namespace {

constexpr std::chrono::seconds kBound{30};

// The work waits for an event that only the caller's event loop delivers.
TEST(BackgroundWork, EventLoopGoesOnWhileTheWorkWaits) {
  std::promise<void> delivered;
  std::future<void> delivery = delivered.get_future();
  QTimer::singleShot(0, [&delivered] { delivered.set_value(); });
  std::future_status seen = std::future_status::timeout;
  win::RunWhileServingEvents([&] { seen = delivery.wait_for(kBound); });
  EXPECT_EQ(seen, std::future_status::ready);
}

TEST(BackgroundWork, ReturnsOnceTheWorkHasEndedOnAThreadOfItsOwn) {
  const std::thread::id caller = std::this_thread::get_id();
  struct {
    const char* name;
    bool waits;
  } cases[] = {{"ends at once", false}, {"ends after the loop has run", true}};
  for (const auto& c : cases) {
    std::promise<void> loopRan;
    std::future<void> loopRuns = loopRan.get_future();
    QTimer::singleShot(0, [&loopRan] { loopRan.set_value(); });
    std::thread::id worker = caller;
    bool ended = false;
    win::RunWhileServingEvents([&] {
      if (c.waits) loopRuns.wait_for(kBound);
      worker = std::this_thread::get_id();
      ended = true;
    });
    EXPECT_TRUE(ended) << c.name;
    EXPECT_NE(worker, caller) << c.name;
    // The timer of a row that did not wait fires here.
    if (!c.waits) QCoreApplication::processEvents();
  }
}

}  // namespace
