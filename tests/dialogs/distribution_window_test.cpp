/*
 * Checks how the distribution window measures itself, moves, closes and talks to the main window,
 * whose place a recorder of received messages takes. Each test opens the window through one
 * fixture, acts on it through its own calls or through Qt as a user or window manager would, and
 * reads what the recorder got. Whether a message is posted or sent matters: posted ones arrive
 * only after DeliverPosted, so several tests look before and after that call. Where the window's
 * creation has already produced messages, the record is cleared before the action under test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include "case_names.h"
#include "dialogs/distribution_window.h"
#include "owner_recorder.h"
#include "platform/api/accelerators.h"
#include "platform/api/dc.h"
#include "platform/api/dialog.h"
#include "platform/api/system_metrics.h"
#include "platform/qt/hwnd_cast.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"
#include "window_ink.h"

namespace {

using case_names::PrintTo;

using TReceived = TOwnerRecorder::TReceived;

constexpr int kUpper[11] = {-1, 20, 30, 40, 50, 60, 70, 80, 85, 90, 100};
constexpr int kCounts[11] = {2, 1, 0, 3, 5, 8, 6, 4, 2, 0, 1};
// The remembered metrics of a first run.
constexpr int kFirstRunWidth = 240;
// One less than the 14 pixels the line really measures, so a window given these metrics finds them
// changed and takes new ones.
constexpr int kFirstRunHeight = 13;

// A box with one edit that the main window runs modally.
constexpr int kBoxEditId = 101;
// Must stay above the template, which is initialised from it.
const std::string kBoxFont = Cp932("ＭＳ Ｐゴシック");
const win::TDialogTemplate kOneEditBox{
    "ONE_EDIT_BOX",
    "box",
    120,
    40,
    kBoxFont,
    9,
    win::kSystemMenu,
    {{win::TControlKind::Edit, kBoxEditId, {}, 10, 10, 80, 12, win::kBorder | win::kTabStop}},
};

// The template line in the window's font.
win::TSize MeasuredLine() {
  win::TMemoryDC dc;
  // The font has to be selected before measuring, as the extent is that of the font currently in
  // the device context.
  dc.SelectObject(DistributionFont());
  return dc.GetTextExtent(Cp932("00 は、000 から 000 までで、000 人です。"));
}

class DistributionWindow : public testing::Test {
 protected:
  void SetUp() override { CreateAndShow(owner); }

  // The position and metrics play the part of values stored from an earlier run; passing
  // MeasuredLine() gives a window that finds nothing to correct.
  TNoksSubWin& Open(int levels, int x, int y, win::TSize metrics) {
    auto* window = new TNoksSubWin(&owner, Cp932("10 段階評価モード（ 100 点満点）"),
                                   {.upperBound = kUpper,
                                    .headcount = kCounts,
                                    .levelCount = levels,
                                    .rawTotalSum = 1650.0,
                                    .classCount = 1,
                                    .x = x,
                                    .y = y,
                                    .textWidth = metrics.cx,
                                    .lineHeight = metrics.cy});
    CreateAndShow(*window);
    return *window;
  }
  // Picks out one kind of message in the order of arrival, because the owner also records others
  // that a test does not care about.
  std::vector<TReceived> Received(unsigned message) const {
    std::vector<TReceived> found;
    for (const TReceived& r : owner.received) {
      if (r.message == message) found.push_back(r);
    }
    return found;
  }

  TOwnerRecorder owner;
};

struct TSizeCase {
  const char* name;
  int levels;
};

class DistributionWindowSize : public DistributionWindow,
                               public testing::WithParamInterface<TSizeCase> {};

}  // namespace

// The template has 16 single-byte and 12 double-byte characters of the
// fixed-pitch Gothic, in a cell 14 pixels high.
TEST(DistributionWindowFont, TemplateLineIsSixteenNarrowAndTwelveWideCharacters) {
  win::TMemoryDC dc;
  dc.SelectObject(DistributionFont());
  const int narrow = dc.GetTextExtent("0").cx;
  const int wide = dc.GetTextExtent(Cp932("は")).cx;
  // The narrow characters are 11 digits and 5 spaces. The sum holds only if the font has a fixed
  // pitch.
  EXPECT_EQ(MeasuredLine().cx, 16 * narrow + 12 * wide);
  EXPECT_EQ(MeasuredLine().cy, 14);
}

TEST_P(DistributionWindowSize, MeasuresItsLineAndTakesItsSize) {
  const int n = GetParam().levels;
  TNoksSubWin& window = Open(n, 100, 50, {kFirstRunWidth, kFirstRunHeight});
  const win::TSize line = MeasuredLine();
  EXPECT_EQ(window.textWidth, line.cx);
  EXPECT_EQ(window.lineHeight, line.cy);
  const win::TRect outer = window.GetWindowRect();
  EXPECT_EQ(outer.TopLeft(), (win::TPoint{100, 50}));
  EXPECT_EQ(outer.Width(), line.cx + 20);
  // Ten levels with a line of 14 give 16 * 14 + 10 = 234 pixels outside and 207 inside, after the
  // 27 for frame and caption.
  EXPECT_EQ(outer.Height(), (n + 6) * line.cy + 10);
  // Frame 4 on each side and a 19-pixel caption.
  EXPECT_EQ(window.GetClientRect().Size(), (win::TSize{line.cx + 12, (n + 6) * line.cy + 10 - 27}));
  DeliverPosted();
  ASSERT_FALSE(Received(subwin::kMoved).empty());
  EXPECT_EQ(Received(subwin::kMoved).back(), (TReceived{subwin::kMoved, 100, 50}))
      << "the main window hears of the new metrics with the position";
}

INSTANTIATE_TEST_SUITE_P(Levels, DistributionWindowSize,
                         testing::Values(TSizeCase{"TenLevels", 10}, TSizeCase{"FiveLevels", 5}),
                         case_names::ByName());

TEST_F(DistributionWindow, AStoredPositionTooFarRightIsPulledInOnlyWhenTheMetricsChange) {
  const int screen = win::GetSystemMetrics(win::SM_CXSCREEN);
  const win::TSize line = MeasuredLine();
  // 25 pixels beyond the rightmost position allowed, which is the screen width less 70 and less
  // the line's width.
  const int farRight = screen - 70 - line.cx + 25;

  TNoksSubWin& remeasured = Open(10, farRight, 40, {kFirstRunWidth, kFirstRunHeight});
  EXPECT_EQ(remeasured.x, screen - 70 - line.cx);
  EXPECT_EQ(remeasured.GetWindowRect().left, screen - 70 - line.cx);

  // The same position with metrics that match is left alone, even though it lies beyond that
  // limit.
  TNoksSubWin& matching = Open(10, farRight, 40, line);
  EXPECT_EQ(matching.x, farRight);
  EXPECT_EQ(matching.GetWindowRect().left, farRight);
}

TEST_F(DistributionWindow, PostsItsNewPositionToTheMainWindowAfterAMove) {
  TNoksSubWin& window = Open(10, 100, 50, MeasuredLine());
  owner.received.clear();
  // The two flags make the call a pure move, so the zero width and height are ignored.
  window.SetWindowPos(nullptr, 123, 77, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  // The window's own fields change at once, while the main window learns of the move only when the
  // queue is delivered.
  EXPECT_EQ(window.x, 123);
  EXPECT_EQ(window.y, 77);
  EXPECT_TRUE(Received(subwin::kMoved).empty()) << "posted, not sent";
  DeliverPosted();
  EXPECT_EQ(Received(subwin::kMoved), (std::vector<TReceived>{{subwin::kMoved, 123, 77}}));

  owner.received.clear();
  ToWidget(window.GetHandle())->move(140, 60);
  DeliverPosted();
  EXPECT_EQ(Received(subwin::kMoved), (std::vector<TReceived>{{subwin::kMoved, 140, 60}}))
      << "a move by the window manager reports the same way";
}

TEST_F(DistributionWindow, AMoveGivesTheKeyboardFocusToTheMainWindow) {
  TNoksSubWin& window = Open(10, 100, 50, MeasuredLine());
  window.SetFocus();
  // Activation arrives through the event loop. Without waiting for it, the main window might still
  // be the active one and the last check would pass without any hand-over.
  ASSERT_TRUE(win::test::ProcessEventsUntil(
      [&] { return QApplication::activeWindow() == ToWidget(window.GetHandle()); }));
  // As the window manager moves it, dragged by its caption.
  ToWidget(window.GetHandle())->move(140, 60);
  EXPECT_TRUE(win::test::ProcessEventsUntil(
      [&] { return QApplication::activeWindow() == ToWidget(owner.GetHandle()); }));
}

// Typing goes on in the box: a move while it is open must not hand the
// focus to the main window it disables.
TEST_F(DistributionWindow, AMoveLeavesTheKeyboardFocusInAModalBoxOfTheMainWindow) {
  TNoksSubWin& window = Open(10, 100, 50, MeasuredLine());
  win::TDialog box(&owner, kOneEditBox);
  QWidget* edit = nullptr;
  QWidget* focusAfterMove = nullptr;
  // Queued before Execute, which blocks in its own event loop; the steps run inside that loop
  // while the box is open.
  QTimer::singleShot(0, [&] {
    edit = ToWidget(box.GetDlgItem(kBoxEditId));
    // The edit must have the focus before the move, or the comparison after it would not show
    // whether the move took it away.
    win::test::ProcessEventsUntil([&] { return QApplication::focusWidget() == edit; });
    ToWidget(window.GetHandle())->move(140, 60);
    // The hand-over, were it made, is a posted message and an activation.
    DeliverPosted();
    QCoreApplication::processEvents();
    focusAfterMove = QApplication::focusWidget();
    // Lets Execute return; without it the test would never leave the modal loop.
    box.EndDialog(win::IDOK);
  });
  ASSERT_EQ(box.Execute(), win::IDOK);
  // If neither pointer were set, the comparison below would hold with both of them null.
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(focusAfterMove, edit);
}

TEST_F(DistributionWindow, ClosingTellsTheMainWindowAtOnce) {
  TNoksSubWin& window = Open(10, 100, 50, MeasuredLine());
  owner.received.clear();
  window.CloseWindow(0);
  // No posted messages are delivered before this check, so the notice must have been sent
  // directly. The whole record is compared, which rules out any other message.
  EXPECT_EQ(owner.received, (std::vector<TReceived>{{subwin::kClosing, 0, 0}}));
  EXPECT_FALSE(window.IsWindow());
  EXPECT_EQ(window.textWidth, MeasuredLine().cx) << "the object outlives its window";
}

TEST_F(DistributionWindow, TheCloseBoxClosesThroughTheSameCheck) {
  TNoksSubWin& window = Open(10, 100, 50, MeasuredLine());
  owner.received.clear();
  ToWidget(window.GetHandle())->close();
  DeliverPosted();
  EXPECT_EQ(Received(subwin::kClosing), (std::vector<TReceived>{{subwin::kClosing, 0, 0}}));
  EXPECT_FALSE(window.IsWindow());
}

TEST_F(DistributionWindow, RightClickOffersCloseWhichClosesIt) {
  TNoksSubWin& window = Open(10, 100, 50, MeasuredLine());
  QWidget* widget = ToWidget(window.GetHandle());
  owner.received.clear();
  QString itemText;
  QPoint menuAt;
  int itemCount = 0;
  // The menu runs its own loop inside the mouse press below, so the click on its item has to be
  // queued beforehand.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the pop-up menu shows";
    itemCount = static_cast<int>(menu->actions().size());
    // value(0) gives a null pointer for an empty menu, where at(0) would not be allowed; the
    // assertion then reports it.
    QAction* item = menu->actions().value(0);
    ASSERT_NE(item, nullptr);
    itemText = item->text();
    menuAt = menu->pos();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  });
  // Returns only after the queued click has closed the menu, so the captured values can be checked
  // directly afterwards.
  QTest::mousePress(widget, Qt::RightButton, {}, QPoint(30, 40));
  EXPECT_EQ(itemCount, 1);
  EXPECT_EQ(itemText, QStringLiteral("閉じる(&X)"));
  EXPECT_EQ(menuAt, widget->mapToGlobal(QPoint(30, 40)));
  EXPECT_TRUE(window.IsWindow()) << "the command arrives once the menu has closed";
  DeliverPosted();
  EXPECT_FALSE(window.IsWindow());
  EXPECT_EQ(owner.received, (std::vector<TReceived>{{subwin::kClosing, 0, 0}}))
      << "command 109 stays with the distribution window";
}

TEST_F(DistributionWindow, CtrlWInItGivesTheMainWindowItsCommand) {
  // The table belongs to the main window, yet the key is pressed in the distribution window; the
  // test shows that it works from there too.
  win::SetAccelerators(owner, MainAccelerators());
  TNoksSubWin& window = Open(10, 100, 50, MeasuredLine());
  owner.received.clear();
  QTest::keyClick(ToWidget(window.GetHandle()), Qt::Key_W, Qt::ControlModifier);
  DeliverPosted();
  const std::vector<TReceived> commands = Received(win::WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  // The command id is the low word of wParam; the high word tells where the command came from and
  // is masked off.
  EXPECT_EQ(commands[0].wParam & 0xFFFF, static_cast<win::WPARAM>(cmd::kDistribution));
  EXPECT_TRUE(window.IsWindow()) << "the main window decides";
}

TEST_F(DistributionWindow, CopiesTheArraysAndTakesItsCountsAtCreation) {
  TNoksSubWin& window = Open(5, 100, 50, MeasuredLine());
  EXPECT_EQ(window.levelCount, 5);
  EXPECT_EQ(window.upperBound[5], kUpper[5]);
  // The source array holds 70 here, so a zero shows that copying stops at the level count.
  EXPECT_EQ(window.upperBound[6], 0) << "entries above the level count stay zero";
  EXPECT_EQ(window.counts[6], 0);
  // Only levels 1 to 5 are added, 17 in all; the 6 students in the source's entry 6 are left out.
  EXPECT_EQ(window.evaluatedCount, 1.0f + 0 + 3 + 5 + 8);
  EXPECT_EQ(window.lackingCount, 1) << "entry 0 less the class separator";
  EXPECT_EQ(window.rawTotalSum, 1650.0);
  EXPECT_STREQ(window.GetClassName(), "TNoksSubWin");
}

// The icon is read from the resources once: a window made again, as at each
// paste, shares it, at the sizes window lists show and no larger.
TEST_F(DistributionWindow, EachWindowSharesTheOneLevelFileIcon) {
  TNoksSubWin& first = Open(10, 100, 50, {kFirstRunWidth, kFirstRunHeight});
  // Taken while the first window still exists, as closing it removes the widget to ask. The copy
  // shares the icon's data and keeps its key.
  const QIcon icon = ToWidget(first.GetHandle())->windowIcon();
  first.CloseWindow(0);
  TNoksSubWin& second = Open(10, 100, 50, {kFirstRunWidth, kFirstRunHeight});
  // Equal cache keys mean that both icons share the same data; an icon loaded a second time would
  // have a key of its own.
  EXPECT_EQ(ToWidget(second.GetHandle())->windowIcon().cacheKey(), icon.cacheKey());
  const QList<QSize> sizes = icon.availableSizes();
  EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
}
