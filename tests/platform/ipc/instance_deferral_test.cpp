// The receiving side in this process, the sender on a thread of its own:
// messages wait for top level and for each other, and the sender waits too.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <csignal>
#include <future>
#include <vector>

#include "platform/api/frame_window.h"
#include "platform/api/session_end.h"
#include "platform/api/single_instance.h"
#include "platform/host/instance_frame.h"
#include "platform/qt/ipc/bring_to_front.h"
#include "platform/qt/ipc/local_socket.h"
#include "runtime_folder.h"

namespace win {
namespace {

using test::ProcessEventsUntil;

// Sender and receiver find each other by this name, so both sides must use the same one.
constexpr char kClass[] = "TNoksWin";
constexpr unsigned kReadClipboard = WM_USER + 6;

// The sender blocks until it is answered, and the answer needs this thread's event loop.
// launch::async forces a real thread; a deferred call would run inside get() and block that loop.
std::future<std::optional<LRESULT>> SendFromAnotherThread(unsigned message, WPARAM wParam = 0) {
  // A bounded wait, so a failing test ends instead of blocking in the
  // future's destructor.
  return std::async(std::launch::async, [=] {
    return SendToRunningInstance(kClass, message, wParam, 0, std::chrono::seconds(30));
  });
}

bool IsReady(const std::future<std::optional<LRESULT>>& reply) {
  return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What a raw client that writes `bytes` at once, then reads to the end, gets
// back: how many reply frames, and whether the stream then ended cleanly.
struct TRawExchange {
  // The defaults are also what a failed connection or a short send returns, so such an exchange
  // cannot pass for an answered one.
  int replies = 0;
  bool endOfStream = false;
};

std::string Requests(int count, unsigned message) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += EncodeFrame({TFrameKind::kRequest, message, 0, 0});
  return bytes;
}

// Writes all bytes in one send, so the receiver can find several requests waiting together. It
// blocks while reading, so it must run on a thread other than the one that serves the socket.
TRawExchange ExchangeRaw(const std::string& bytes) {
  int error = 0;
  TSocketFd socket = ConnectLocal(*InstanceSocketPath(kClass), std::chrono::seconds(5), error);
  TRawExchange got;
  if (!socket) return got;
  // With this limit recv gives up after 30 seconds without data and returns -1, so a connection
  // left open ends the exchange and does not hang it.
  const timeval bound{30, 0};
  setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
  if (send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) != ssize_t(bytes.size()))
    return got;
  std::string received;
  char piece[512];
  ssize_t n = 0;
  while ((n = recv(socket.Get(), piece, sizeof piece, 0)) > 0) received.append(piece, size_t(n));
  // Zero means the other side closed in order; a timeout or a reset gives -1 and leaves this
  // false.
  got.endOfStream = n == 0;
  TInstanceFrame frame;
  std::size_t consumed = 0;
  // Each round removes one whole frame from the front. The loop ends when the rest is empty or
  // holds no complete frame.
  while (DecodeFrame(received, frame, consumed) == TFrameRead::kComplete) {
    ++got.replies;
    received.erase(0, consumed);
  }
  return got;
}

std::future<TRawExchange> ExchangeRawFromAnotherThread(std::string bytes) {
  return std::async(std::launch::async, [bytes] { return ExchangeRaw(bytes); });
}

// The callbacks from Claim() capture this fixture and write to its fields, so each test keeps the
// instance in a local variable that ends before the fixture does.
class InstanceDeferralTest : public testing::Test {
 protected:
  std::unique_ptr<TSingleInstance> Claim() {
    TInstanceCallbacks callbacks;
    callbacks.messages = {kReadClipboard};
    callbacks.handleRequest = [this](const TInstanceRequest& request) {
      // Once set, this stays set, so one message handled at the wrong time is still seen at the
      // end of the test.
      handledWhileBusy_ = handledWhileBusy_ || busy_;
      handled_.push_back({request.message, request.wParam});
      // Senders get 77 as their result, which tells a real answer from a default of zero.
      return TInstanceReply{0, 77};
    };
    callbacks.canHandleNow = [this] {
      // The count lets a test see that a waiting message is asked about repeatedly, not just once.
      ++questions_;
      return !busy_;
    };
    callbacks.bringToFront = [this] { ++broughtToFront_; };
    TClaimOutcome outcome;
    auto instance = TSingleInstance::Claim(kClass, std::move(callbacks), &outcome);
    EXPECT_EQ(outcome, TClaimOutcome::kClaimed);
    return instance;
  }

  test::TRuntimeFolder runtime_;
  bool busy_ = false;
  bool handledWhileBusy_ = false;
  int questions_ = 0;
  int broughtToFront_ = 0;
  std::vector<std::pair<unsigned, WPARAM>> handled_;
};

TEST_F(InstanceDeferralTest, MessageWaitsWhileTheProgramIsBusyAndSoDoesTheSender) {
  auto instance = Claim();
  busy_ = true;
  auto reply = SendFromAnotherThread(kReadClipboard);
  // The message has arrived once the window was brought up; it is then asked
  // about again and again while the drag lasts.
  ASSERT_TRUE(ProcessEventsUntil([&] { return broughtToFront_ == 1 && questions_ >= 3; }));
  EXPECT_TRUE(handled_.empty());
  EXPECT_FALSE(IsReady(reply));

  // The flag changes from inside the event loop, so the message is released while the loop runs,
  // as when a drag ends.
  QTimer::singleShot(0, [&] { busy_ = false; });
  ASSERT_TRUE(ProcessEventsUntil([&] { return IsReady(reply); }));
  EXPECT_EQ(reply.get(), 77);
  ASSERT_EQ(handled_.size(), 1u);
  EXPECT_EQ(handled_[0].first, kReadClipboard);
  EXPECT_FALSE(handledWhileBusy_);
}

// busy_ stays false here, so canHandleNow says yes each time and only the open dialog holds the
// message back. open() returns at once, unlike exec(), and leaves the loop to the test.
TEST_F(InstanceDeferralTest, MessageWaitsForAModalDialogToClose) {
  auto instance = Claim();
  QDialog dialog;
  dialog.setModal(true);
  dialog.open();
  auto reply = SendFromAnotherThread(kReadClipboard);
  ASSERT_TRUE(ProcessEventsUntil([&] { return broughtToFront_ == 1 && questions_ >= 3; }));
  EXPECT_TRUE(handled_.empty());
  EXPECT_FALSE(IsReady(reply));

  QTimer::singleShot(0, &dialog, &QDialog::reject);
  ASSERT_TRUE(ProcessEventsUntil([&] { return IsReady(reply); }));
  EXPECT_EQ(reply.get(), 77);
  EXPECT_EQ(handled_.size(), 1u);
}

// SIGTERM while a dialog is open ends the program once the dialog closes.
// A message that waits behind the dialog then, or arrives after the signal,
// is never handled: its connection closes unanswered at once.
TEST_F(InstanceDeferralTest, MessageWaitingWhenTheProgramBeginsToEndIsClosedUnanswered) {
  TFrameWindow window(nullptr, "main");
  ASSERT_TRUE(window.Create());
  window.Show(SW_SHOW);
  // The watch must exist before the signal is raised, because an unhandled SIGTERM would end the
  // test program.
  TSessionEndWatch watch(window);
  auto instance = Claim();
  QDialog dialog;
  dialog.setModal(true);
  dialog.open();
  auto waiting = SendFromAnotherThread(kReadClipboard, 1);
  // One question is enough to show that the message has arrived and waits behind the dialog.
  ASSERT_TRUE(ProcessEventsUntil([&] { return broughtToFront_ == 1 && questions_ >= 1; }));

  ASSERT_EQ(raise(SIGTERM), 0);
  EXPECT_TRUE(ProcessEventsUntil([&] { return IsReady(waiting); }));
  // The dialog is still open here, so both senders must be let go before it closes, not as a
  // result of its closing.
  auto late = SendFromAnotherThread(kReadClipboard, 2);
  EXPECT_TRUE(ProcessEventsUntil([&] { return IsReady(late); }));
  QTimer::singleShot(0, &dialog, &QDialog::reject);
  EXPECT_TRUE(ProcessEventsUntil([&] { return !window.IsWindow(); }));
  // get() would block on a future that is not ready. The earlier checks only record a failure, so
  // this one stops the test.
  ASSERT_TRUE(ProcessEventsUntil([&] { return IsReady(waiting) && IsReady(late); }));
  // No value means the connection ended without a reply, which differs from a reply of 0.
  EXPECT_EQ(waiting.get(), std::nullopt);
  EXPECT_EQ(late.get(), std::nullopt);
  EXPECT_TRUE(handled_.empty());
}

class PipelinedRequests : public InstanceDeferralTest, public testing::WithParamInterface<int> {};

// A client that writes several requests without waiting for a reply gets
// the reply to the first and then the end of the stream; the rest are never
// handled.
TEST_P(PipelinedRequests, OnlyTheFirstIsAnsweredAndTheConnectionThenEnds) {
  auto instance = Claim();
  auto exchange = ExchangeRawFromAnotherThread(Requests(GetParam(), kReadClipboard));
  ASSERT_TRUE(ProcessEventsUntil(
      [&] { return exchange.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  const TRawExchange got = exchange.get();
  EXPECT_EQ(got.replies, 1);
  EXPECT_TRUE(got.endOfStream);
  EXPECT_EQ(handled_.size(), 1u);

  // Cutting off one connection must not harm the claim, so a well-behaved sender is tried
  // afterwards.
  auto next = SendFromAnotherThread(kReadClipboard);
  ASSERT_TRUE(ProcessEventsUntil([&] { return IsReady(next); }));
  EXPECT_EQ(next.get(), 77) << "the next sender is served as usual";
}

// One request frame is 32 bytes, so the largest burst is 32,000 bytes. The generated names read
// like 9Frames.
INSTANTIATE_TEST_SUITE_P(Bursts, PipelinedRequests, testing::Values(2, 8, 9, 1000),
                         [](const auto& info) { return std::to_string(info.param) + "Frames"; });

// A request sent while the previous one is still being handled breaks the
// rule too: the request in hand is answered, the connection then ends.
TEST_F(InstanceDeferralTest, RequestSentWhileTheFirstIsHandledEndsTheConnectionAfterItsReply) {
  TInstanceCallbacks callbacks;
  callbacks.messages = {kReadClipboard};
  int handled = 0;
  // Declared ahead of the callback, which captures it by reference, and connected only after the
  // claim exists.
  TSocketFd client;
  callbacks.handleRequest = [&](const TInstanceRequest&) {
    ++handled;
    const std::string more = Requests(1, kReadClipboard);
    // The extra request is written on the same connection before the handler returns, so it is
    // surely sent ahead of the first reply.
    EXPECT_EQ(send(client.Get(), more.data(), more.size(), MSG_NOSIGNAL), ssize_t(more.size()));
    return TInstanceReply{0, 5};
  };
  auto instance = TSingleInstance::Claim(kClass, std::move(callbacks));
  ASSERT_NE(instance, nullptr);
  int error = 0;
  client = ConnectLocal(*InstanceSocketPath(kClass), std::chrono::seconds(5), error);
  ASSERT_TRUE(client);
  const std::string first = Requests(1, kReadClipboard);
  ASSERT_EQ(send(client.Get(), first.data(), first.size(), MSG_NOSIGNAL), ssize_t(first.size()));
  std::string received;
  bool ended = false;
  // Client and receiver share this thread, so the read must not block: the receiver could then
  // never run to send its reply. Each pass takes what is there and lets the event loop go on.
  ASSERT_TRUE(ProcessEventsUntil([&] {
    char piece[256];
    const ssize_t n = recv(client.Get(), piece, sizeof piece, MSG_DONTWAIT);
    if (n > 0) received.append(piece, size_t(n));
    ended = ended || n == 0;
    return ended;
  }));
  TInstanceFrame reply;
  std::size_t consumed = 0;
  ASSERT_EQ(DecodeFrame(received, reply, consumed), TFrameRead::kComplete);
  EXPECT_EQ(reply.lParam, 5);
  // The first frame uses up everything received, so no second reply follows it.
  EXPECT_EQ(consumed, received.size()) << "one reply only";
  EXPECT_EQ(handled, 1);
}

TEST_F(InstanceDeferralTest, MessageArrivingDuringAHandlerWaitsUntilItReturns) {
  std::vector<std::string> events;
  std::future<std::optional<LRESULT>> second;
  TInstanceCallbacks callbacks;
  callbacks.messages = {kReadClipboard};
  int arrived = 0;
  // Counts arrivals, not handled messages: the window is brought up for the second message while
  // the handler of the first is still running.
  callbacks.bringToFront = [&] { ++arrived; };
  callbacks.handleRequest = [&](const TInstanceRequest& request) {
    const WPARAM wParam = request.wParam;
    events.push_back("enter " + std::to_string(wParam));
    // Only the first message opens the nested loop; the second runs straight through.
    if (wParam == 1) {
      // A nested loop, as a message box runs, that lasts until a second
      // message is in.
      second = SendFromAnotherThread(kReadClipboard, 2);
      QEventLoop nested;
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&] {
        // The loop ends once the second message has arrived. If that message were handled inside
        // the loop, "enter 2" would come before "leave 1" in the list.
        if (arrived == 2) nested.quit();
      });
      poll.start(10);
      nested.exec();
    }
    events.push_back("leave " + std::to_string(wParam));
    return TInstanceReply{0, static_cast<LRESULT>(wParam)};
  };
  auto instance = TSingleInstance::Claim(kClass, std::move(callbacks));
  ASSERT_NE(instance, nullptr);

  auto first = SendFromAnotherThread(kReadClipboard, 1);
  // second gets its future only inside the first handler, and wait_for on an empty future is
  // undefined, so valid() has to be tested first.
  ASSERT_TRUE(
      ProcessEventsUntil([&] { return second.valid() && IsReady(first) && IsReady(second); }));
  EXPECT_EQ(first.get(), 1);
  EXPECT_EQ(second.get(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"enter 1", "leave 1", "enter 2", "leave 2"}));
}

TEST_F(InstanceDeferralTest, MessageTheProgramDoesNotAnswerReachesNoCallback) {
  auto instance = Claim();
  // WM_USER + 5 and + 7 lie on either side of the one message that is answered; 0 and 0xFFFFFFFF
  // are the ends of the range.
  for (unsigned message : {0u, WM_USER + 5, WM_USER + 7, 0xFFFFFFFFu}) {
    auto reply = SendFromAnotherThread(message, 0x4141414141);
    ASSERT_TRUE(ProcessEventsUntil([&] { return IsReady(reply); })) << message;
    EXPECT_EQ(reply.get(), std::nullopt) << message;
  }
  // An unlisted message is dropped before the window is raised or the program is asked whether it
  // is ready.
  EXPECT_EQ(broughtToFront_, 0);
  EXPECT_EQ(questions_, 0);
  EXPECT_TRUE(handled_.empty());

  // The refused messages must leave the claim working for a proper one.
  auto reply = SendFromAnotherThread(kReadClipboard);
  ASSERT_TRUE(ProcessEventsUntil([&] { return IsReady(reply); }));
  EXPECT_EQ(reply.get(), 77);
}

TEST_F(InstanceDeferralTest, EndingTheClaimFreesTheClassForTheNextStart) {
  auto instance = Claim();
  EXPECT_TRUE(FindRunningInstance(kClass));
  // Destroying the object gives up the class at once, without waiting for the event loop, so the
  // search on the next line finds nothing and a new claim succeeds.
  instance.reset();
  EXPECT_FALSE(FindRunningInstance(kClass));
  EXPECT_NE(Claim(), nullptr);
}

TEST(BringWidgetToFront, RestoresAMinimizedWindowAndActivatesIt) {
  QWidget other;
  other.show();
  QWidget window;
  window.showMinimized();
  // The window state may change only after events are handled. Without this wait the test could
  // pass without a minimized window to restore.
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.isMinimized(); }));
  BringWidgetToFront(&window);
  EXPECT_FALSE(window.isMinimized());
  // Activation also arrives as an event, so it is waited for, while the minimized state must be
  // gone as soon as the call returns.
  EXPECT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == &window; }));
}

}  // namespace
}  // namespace win
