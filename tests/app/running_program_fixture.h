// The main window listening on the instance socket with its real callbacks;
// requests come from another thread, as another process sends them, while
// this thread runs the window's event loop.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include "app/instance_callbacks.h"
#include "main_window_fixture.h"
#include "platform/api/single_instance.h"
#include "qt_event_wait.h"

class RunningProgram : public MainWindow {
 protected:
  void Claim() {
    win::TClaimOutcome outcome;
    claim_ = win::TSingleInstance::Claim(
        "TNoksWin", MainWindowCallbacks([this] { return window.get(); }), &outcome);
    ASSERT_EQ(outcome, win::TClaimOutcome::kClaimed);
  }

  std::optional<win::TInstanceReply> Send(const win::TInstanceRequest& request) {
    auto reply = std::async(std::launch::async, [request] {
      return win::SendRequestToRunningInstance("TNoksWin", request, std::chrono::seconds(30));
    });
    const bool answered = win::test::ProcessEventsUntil(
        [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(answered) << "no reply and no close within the wait";
    if (!answered) return std::nullopt;
    std::optional<win::TInstanceReply> got = reply.get();
    Settle();
    return got;
  }

  std::unique_ptr<win::TSingleInstance> claim_;
};
