// The running program's socket against hostile frames: the main window
// listens with its real callbacks and the frames come from another thread,
// as another process sends them. The request to read the clipboard is
// answered whatever its parameters; any other message number, or the request
// to open a level file without its path, closes the connection and leaves
// the program as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <future>
#include <ostream>

#include "app/instance_callbacks.h"
#include "dialogs/distribution_window.h"
#include "main_window_fixture.h"
#include "platform/api/drop_files.h"
#include "platform/api/menu.h"
#include "platform/api/messages.h"
#include "platform/api/single_instance.h"
#include "qt_event_wait.h"
#include "resources/command_ids.h"

namespace {

// The claim and the sender both use this name; if they differed, the frames would not reach this
// window.
constexpr char kClass[] = "TNoksWin";
// Sent where a handler would take the parameter for a pointer or handle, so a frame that got
// through to one would make it follow a meaningless address.
constexpr win::LPARAM kFarAddress = 0x4141414141;

// A WINDOWPOS in this process: a frame naming its address must not move the
// window's stored position to it.
const win::WINDOWPOS kPositionInThisProcess{nullptr, nullptr, -32000, -32000, 1, 1, 0};

// One frame as sent: the message number and both parameters, with the name used for the test.
struct THostileFrame {
  const char* name;
  unsigned message;
  win::WPARAM wParam;
  win::LPARAM lParam;
};

void PrintTo(const THostileFrame& frame, std::ostream* out) { *out << frame.name; }

// The rows cover window messages that carry pointers or handles, menu commands, the distribution
// window's own messages, and the edges of the number range. The last row relies on
// kOpenLevelFileRequest being the highest request number: a request added right after it would
// make that row a real one.
const THostileFrame kHostileFrames[] = {
    {"WindowPosChangedAtAFarAddress", win::WM_WINDOWPOSCHANGED, 0, kFarAddress},
    {"WindowPosChangedAtAnAddressInTheProgram", win::WM_WINDOWPOSCHANGED, 0,
     reinterpret_cast<win::LPARAM>(&kPositionInThisProcess)},
    {"Close", win::WM_CLOSE, 0, 0},
    {"Help", win::WM_HELP, 0, kFarAddress},
    {"DropFiles", win::WM_DROPFILES, static_cast<win::WPARAM>(kFarAddress), 0},
    {"CommandOpen", win::WM_COMMAND, cmd::kOpen, 0},
    {"CommandSaveAs", win::WM_COMMAND, cmd::kSaveAs, 0},
    {"CommandExit", win::WM_COMMAND, cmd::kExit, 0},
    {"CommandPaste", win::WM_COMMAND, cmd::kPaste, 0},
    {"CommandSettings", win::WM_COMMAND, cmd::kSettings, 0},
    {"CommandDistribution", win::WM_COMMAND, cmd::kDistribution, 0},
    {"CommandView", win::WM_COMMAND, cmd::kView, 0},
    {"CommandEra", win::WM_COMMAND, cmd::kEraHeisei, 0},
    {"CommandCalculator", win::WM_COMMAND, cmd::kCalculator, 0},
    {"CommandVersion", win::WM_COMMAND, cmd::kVersion, 0},
    {"DistributionWindowMoved", subwin::kMoved, 7, 9},
    {"DistributionWindowClosing", subwin::kClosing, 0, 0},
    {"ClipboardChainChanged", win::WM_CHANGECBCHAIN, 0, kFarAddress},
    {"ClipboardDrawn", win::WM_DRAWCLIPBOARD, 0, 0},
    {"MenuPopup", win::WM_INITMENUPOPUP, static_cast<win::WPARAM>(kFarAddress), 0},
    {"Timer", win::WM_TIMER, 1, 0},
    {"MessageZero", 0, 0, 0},
    {"MessageAllOnes", 0xFFFFFFFFu, ~win::WPARAM{0}, -1},
    {"JustBelowTheRequest", kReadClipboardRequest - 1, 0, 0},
    {"OpenLevelFileWithoutAPath", kOpenLevelFileRequest, 0, 0},
    {"JustAboveTheRequests", kOpenLevelFileRequest + 1, 0, 0},
};

// What a frame could change in the program, as far as the window shows it.
struct TProgramState {
  bool live;
  win::TRect frame;
  int dataPresent;
  bool subWinShown;
  bool subWinLive;
  int windowX, windowY, subWinX, subWinY;
  bool dirty, clipboardChanged, printImage;
  int cursorSet, era;
  win::HWND nextViewer;
  std::string levelFilePath;
  // Catches a dialog or message box that a frame opened, which no other field would show.
  int visibleTopLevels;
  // Compares every field, so a new one counts at once, but it must also be filled in State() in
  // the same position and printed below.
  friend bool operator==(const TProgramState&, const TProgramState&) = default;
};

// Lets a failed comparison print both states in words, so the changed field can be found.
std::ostream& operator<<(std::ostream& out, const TProgramState& s) {
  return out << "live " << s.live << ", frame " << s.frame.left << ',' << s.frame.top << ' '
             << s.frame.Width() << 'x' << s.frame.Height() << ", data " << s.dataPresent
             << ", distribution " << s.subWinShown << '/' << s.subWinLive << ", window at "
             << s.windowX << ',' << s.windowY << ", distribution at " << s.subWinX << ','
             << s.subWinY << ", dirty " << s.dirty << ", clipboard changed " << s.clipboardChanged
             << ", print image " << s.printImage << ", cursors " << s.cursorSet << ", era " << s.era
             << ", next viewer " << s.nextViewer << ", level file '" << s.levelFilePath
             << "', visible windows " << s.visibleTopLevels;
}

int VisibleTopLevels() {
  int count = 0;
  // isVisible() adds 0 or 1; hidden top-level widgets don't count.
  for (const QWidget* widget : QApplication::topLevelWidgets()) count += widget->isVisible();
  return count;
}

// The sender waits for its answer, and the window answers from the main thread's event loop, so
// sending from the main thread would block the two on each other. The arguments are copied into
// the task. The future comes from std::async, so destroying it waits for the task to end.
std::future<std::optional<win::LRESULT>> SendFromAnotherThread(unsigned message, win::WPARAM wParam,
                                                               win::LPARAM lParam) {
  return std::async(std::launch::async, [=] {
    return win::SendToRunningInstance(kClass, message, wParam, lParam, std::chrono::seconds(30));
  });
}

class InstanceRequest : public MainWindow, public testing::WithParamInterface<THostileFrame> {
 protected:
  void SetUp() override {
    StartWithTwoClassSheet();
    win::TClaimOutcome outcome;
    claim_ = win::TSingleInstance::Claim(
        kClass, MainWindowCallbacks([this] { return window.get(); }), &outcome);
    // Had the claim failed, the frames would have no listener here and every refusal below would
    // mean nothing.
    ASSERT_EQ(outcome, win::TClaimOutcome::kClaimed);
  }

  // The values follow the field order of TProgramState. The frame is read only from a live window,
  // and subWin is tested for null before it is asked.
  TProgramState State() const {
    const TNoksWin& w = *window;
    return {w.IsWindow(),
            w.IsWindow() ? w.GetWindowRect() : win::TRect(),
            w.data->dataPresent,
            w.subWinShown,
            w.subWin && w.subWin->IsWindow(),
            w.windowX,
            w.windowY,
            w.subWinX,
            w.subWinY,
            w.dirty,
            w.clipboardChanged,
            w.printImage,
            w.cursorSet,
            w.era,
            w.nextViewer,
            w.levelFilePath,
            VisibleTopLevels()};
  }

  // Runs the event loop until the sender's future is ready. An empty result stands for a
  // connection closed without an answer; running out of time gives an empty result too, but fails
  // the test first, so the two can't be mixed up. get() is called only when the result is there,
  // so it doesn't block.
  std::optional<win::LRESULT> Send(unsigned message, win::WPARAM wParam, win::LPARAM lParam) {
    auto reply = SendFromAnotherThread(message, wParam, lParam);
    const bool answered = win::test::ProcessEventsUntil(
        [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(answered) << "no reply and no close within the wait";
    return answered ? reply.get() : std::nullopt;
  }

  // Held for the whole test to keep the program listening. As a member of the derived class it is
  // destroyed before the base fixture's members, the window among them, which its callbacks use.
  std::unique_ptr<win::TSingleInstance> claim_;
};

TEST_P(InstanceRequest, AnyOtherMessageIsRefusedWithoutEffect) {
  const THostileFrame& frame = GetParam();
  // A path that isn't empty, so that a frame running the Paste flow would show by clearing it.
  SetLevelFile(*window, "/kept/levels.nks");
  // Lets events left over from the start finish first, so they aren't taken for effects of the
  // frame.
  Settle();
  const TProgramState before = State();

  EXPECT_EQ(Send(frame.message, frame.wParam, frame.lParam), std::nullopt);
  // The effect of a frame might come only through a queued event, so the queue is run before the
  // states are compared.
  Settle();
  EXPECT_EQ(State(), before);
}

TEST_P(InstanceRequest, TheRequestIsAnsweredAfterwardsWhateverItsParameters) {
  const THostileFrame& frame = GetParam();
  // The refused frame goes first: this shows that closing its connection doesn't stop the program
  // listening for the next one.
  EXPECT_EQ(Send(frame.message, frame.wParam, frame.lParam), std::nullopt);
  // The Paste flow reads the clipboard again and forgets the level file.
  SetLevelFile(*window, "/forgotten/levels.nks");
  // The far address in both parameters must be ignored, and the reply is 0.
  EXPECT_EQ(Send(kReadClipboardRequest, static_cast<win::WPARAM>(kFarAddress), kFarAddress), 0);
  ASSERT_TRUE(window->IsWindow());
  EXPECT_EQ(window->data->dataPresent, 1);
  EXPECT_EQ(window->levelFilePath, "");
}

INSTANTIATE_TEST_SUITE_P(HostileFrames, InstanceRequest, testing::ValuesIn(kHostileFrames),
                         [](const testing::TestParamInfo<THostileFrame>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
