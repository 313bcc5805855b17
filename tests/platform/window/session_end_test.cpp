/*
 * Checks how the end of a login session or a termination signal reaches the main window. Its close
 * check is replaced by one that gives a preset answer and counts the questions, so each test can
 * tell an end that asked from one that did not. Asking whether the session may end leaves the
 * window alone; only the end message or a signal destroys it. The signal tests change the
 * disposition of the whole process, not just of the window.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include "platform/api/frame_window.h"
#include "platform/api/session_end.h"
#include "qt_test_steps.h"

namespace {

// A main window whose close check answers as told and is counted.
class TClosingWindow : public win::TFrameWindow {
 public:
  TClosingWindow() : TFrameWindow(nullptr, "main") {}
  bool agree = true;
  int asked = 0;

 protected:
  bool CanClose() override {
    ++asked;
    return agree;
  }
};

class SessionEnd : public testing::Test {
 protected:
  void SetUp() override { CreateAndShow(window); }
  TClosingWindow window;
};

// One question about ending the session: whether the user may be asked, what the close check would
// answer, and the resulting answer and number of calls.
struct TQueryCase {
  const char* name;
  bool interactionAllowed;
  bool agree;
  bool expectedEnd;
  int expectedQuestions;
};

class SessionEndQuery : public SessionEnd, public testing::WithParamInterface<TQueryCase> {};

}  // namespace

TEST_P(SessionEndQuery, AsksTheCloseCheckOnlyWhenTheUserMayBeAsked) {
  const TQueryCase& c = GetParam();
  window.agree = c.agree;
  win::TSessionEndWatch watch(window);
  // In the NoOneToAsk case the close check would refuse, yet the expected answer is true with no
  // question asked: the refusal must not even be consulted.
  EXPECT_EQ(watch.QueryEndSession(c.interactionAllowed), c.expectedEnd);
  EXPECT_EQ(window.asked, c.expectedQuestions);
  DeliverPosted();
  EXPECT_TRUE(window.IsWindow()) << "the question alone ends nothing";
}

INSTANTIATE_TEST_SUITE_P(Logout, SessionEndQuery,
                         testing::Values(TQueryCase{"UserAgrees", true, true, true, 1},
                                         TQueryCase{"UserCancels", true, false, false, 1},
                                         TQueryCase{"NoOneToAsk", false, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionEnd, EndSessionEndsTheMainWindowWithoutAsking) {
  // The first parameter says whether the session really ends: 1 here destroys the window, 0 in the
  // next test leaves it.
  window.HandleMessage({win::WM_ENDSESSION, 1, 0});
  EXPECT_FALSE(window.IsWindow());
  EXPECT_EQ(window.asked, 0);
}

TEST_F(SessionEnd, EndSessionFalseKeepsTheMainWindow) {
  window.HandleMessage({win::WM_ENDSESSION, 0, 0});
  EXPECT_TRUE(window.IsWindow());
}

TEST_F(SessionEnd, QueryEndSessionAnswersWithTheCloseCheck) {
  window.agree = false;
  EXPECT_EQ(window.SendMessage(win::WM_QUERYENDSESSION), 0);
  window.agree = true;
  EXPECT_EQ(window.SendMessage(win::WM_QUERYENDSESSION), 1);
  // Both the refusal and the consent came from the close check, one call for each message.
  EXPECT_EQ(window.asked, 2);
}

class TerminationSignal : public SessionEnd, public testing::WithParamInterface<int> {};

TEST_P(TerminationSignal, EndsTheMainWindowWithoutAsking) {
  // A run started in the background of a script would ignore SIGINT.
  signal(GetParam(), SIG_DFL);
  // Must come after the signal is reset to its default, because a watch leaves an interrupt alone
  // that is ignored when it is made.
  win::TSessionEndWatch watch(window);
  ASSERT_EQ(raise(GetParam()), 0);
  // The signal does not have to end the window before raise() returns, so events are processed
  // until it is gone.
  EXPECT_TRUE(win::test::ProcessEventsUntil([&] { return !window.IsWindow(); }));
  EXPECT_EQ(window.asked, 0);
}

// A background job of a script ignores the terminal's Ctrl+C, and so does
// the program started as one.
TEST_F(SessionEnd, AnInterruptIgnoredAtTheStartStaysIgnored) {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before = {};
  // Keeps the previous action, which is put back below so that the ignored interrupt does not leak
  // into later tests.
  sigaction(SIGINT, &ignore, &before);
  struct sigaction during = {};
  {
    win::TSessionEndWatch watch(window);
    // A null new action only reads the current one. It is read while the watch still lives, since
    // that is when a handler would be in place.
    sigaction(SIGINT, nullptr, &during);
  }
  sigaction(SIGINT, &before, nullptr);
  EXPECT_EQ(during.sa_handler, SIG_IGN);
}

// The generator gives each signal a readable test name instead of a bare index; names within a
// suite must differ.
INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) {
                           switch (info.param) {
                             case SIGTERM:
                               return std::string("Sigterm");
                             case SIGHUP:
                               return std::string("Sighup");
                             default:
                               return std::string("Sigint");
                           }
                         });
