/*
 * Runs an application object with small recording windows and checks its message loop, its style
 * and the services it gives to modal boxes. The main window posts itself a close request and then
 * a quit message during setup, so Run ends without input from outside. What happened is kept in a
 * record owned by the test, because the window is gone when Run returns. The other tests only
 * construct the application, without calling Run, and use a window that counts help requests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "platform/api/application.h"
#include "platform/api/frame_window.h"
#include "platform/api/messages.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/modal/modal_hook_calls.h"
#include "test_windows.h"

namespace {

constexpr unsigned kQuitWith = win::WM_USER + 1;

// Lives in the test body and is declared before the application, so the window's destructor can
// still write to it.
struct TMainRecord {
  int setupCalls = 0;
  bool existedAtSetup = false;
  int closeQuestions = 0;
  bool destroyed = false;
};

// Refuses the first close request, then ends with the code it was given.
class TStubbornMain : public win::TFrameWindow {
 public:
  explicit TStubbornMain(TMainRecord& record) : TFrameWindow(nullptr, "main"), record_(record) {}
  ~TStubbornMain() override { record_.destroyed = true; }

  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

  // Both messages are posted, not sent, so they wait for the loop and are taken in this order.
  // WM_CLOSE raises closeQuestions to 1 and is refused; kQuitWith then calls CloseWindow(3), which
  // asks again, gets a yes at 2 and ends Run with 3. The handle is read after the base class's
  // setup.
  void SetupWindow() override {
    TFrameWindow::SetupWindow();
    ++record_.setupCalls;
    record_.existedAtSetup = GetHandle() != nullptr;
    PostMessage(win::WM_CLOSE);
    PostMessage(kQuitWith, 3);
  }

  // Counts before comparing: the first question gives 1 > 1, a refusal, and the second gives 2 >
  // 1.
  bool CanClose() override { return ++record_.closeQuestions > 1; }

 private:
  win::LRESULT EvQuitWith(win::WPARAM code, win::LPARAM) {
    CloseWindow(static_cast<int>(code));
    return 0;
  }

  TMainRecord& record_;
};

const win::TResponseTable TStubbornMain::responseTable{
    &win::TFrameWindow::responseTable, {win::OnMessage(kQuitWith, &TStubbornMain::EvQuitWith)}};

class TTestApplication : public win::TApplication {
 public:
  explicit TTestApplication(TMainRecord& record) : TApplication(Cp932("ノクサ")), record_(record) {}

 protected:
  // The test never deletes this window. It expects the window to be destroyed, and the
  // application's pointer to it null, once Run has returned.
  void InitMainWindow() override { SetMainWindow(new TStubbornMain(record_)); }

 private:
  TMainRecord& record_;
};

}  // namespace

TEST(Application, RunsTheLoopUntilTheMainWindowClosesAndReturnsItsCode) {
  TMainRecord record;
  TTestApplication application(record);
  EXPECT_EQ(win::TApplication::Current(), &application);
  EXPECT_EQ(application.GetName(), Cp932("ノクサ"));

  EXPECT_EQ(application.Run(), 3);
  EXPECT_EQ(record.setupCalls, 1);
  EXPECT_TRUE(record.existedAtSetup);
  EXPECT_EQ(record.closeQuestions, 2) << "the first WM_CLOSE was refused by CanClose";
  EXPECT_TRUE(record.destroyed);
  EXPECT_EQ(application.GetMainWindow(), nullptr);
}

TEST(Application, PinsTheFusionStyle) {
  TMainRecord record;
  TTestApplication application(record);
  EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
}

namespace {

class THelpRecorder : public win::TFrameWindow {
 public:
  THelpRecorder() : TFrameWindow(nullptr, "help") {}
  int helpRequests = 0;
  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  win::LRESULT EvHelp(win::WPARAM, win::LPARAM) {
    ++helpRequests;
    return 0;
  }
};

const win::TResponseTable THelpRecorder::responseTable{
    &win::TFrameWindow::responseTable, {win::OnMessage(win::WM_HELP, &THelpRecorder::EvHelp)}};

}  // namespace

TEST(Application, LendsTheModalBoxesHelpAndAFlushOfTheWindows) {
  TMainRecord record;
  TTestApplication application(record);
  THelpRecorder window;
  // The application exists before any window is created, as Qt requires of widgets.
  CreateAndShow(window);
  win::RequestHelp(window.GetHandle());
  EXPECT_EQ(window.helpRequests, 1);

  int qtPaints = 0;
  // Counts the paint events on their way to the widget. Returning false lets each event go on, so
  // watching does not stop the painting.
  struct TCounter : QObject {
    int& count;
    explicit TCounter(int& c) : count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      return false;
    }
  } counter(qtPaints);
  // Installed after the window is shown, so paints delivered during CreateAndShow are not part of
  // the expected one.
  ToWidget(window.GetHandle())->installEventFilter(&counter);
  win::RunPreModalHook();
  EXPECT_EQ(qtPaints, 1) << "the window's surface went on the screen before the box";
}

TEST(Application, PumpWaitingMessagesDeliversWhatIsPostedAndThePaintItQueues) {
  TMainRecord record;
  TTestApplication application(record);
  THelpRecorder helpWindow;
  CreateAndShow(helpWindow);
  TPaintRecorder paintWindow;
  CreateAndShow(paintWindow);
  // Showing the window may already have painted it, so the test compares with this count and not
  // with zero.
  const std::size_t paintsBefore = paintWindow.paints.size();

  helpWindow.PostMessage(win::WM_HELP);
  paintWindow.Invalidate();
  // Still zero, as a posted message only waits in the queue; the pump below has to deliver both it
  // and the paint caused by Invalidate.
  EXPECT_EQ(helpWindow.helpRequests, 0);
  win::TApplication::PumpWaitingMessages();
  EXPECT_EQ(helpWindow.helpRequests, 1);
  EXPECT_EQ(paintWindow.paints.size(), paintsBefore + 1);
}
