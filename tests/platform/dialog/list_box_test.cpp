// The list box control: its items, its one selection, and the presses it
// reports.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QtTest/QTest>

#include "control_probe_dialog.h"

namespace {

using namespace control_probe;
using ListBox = ControlProbe;

}  // namespace

TEST_F(ListBox, ItemsKeepTheOrderTheyAreAddedIn) {
  // AddString returns the new item's index, counted from 0.
  EXPECT_EQ(list.AddString(win::Utf8ToCp932("10 段階")), 0);
  EXPECT_EQ(list.AddString(win::Utf8ToCp932(" 5 段階")), 1);
  EXPECT_EQ(list.AddString("A"), 2);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(win::Cp932ToUtf8(list.GetString(1)), " 5 段階") << "the leading space stays";
  EXPECT_EQ(list.GetString(2), "A");
  // With three items the last index is 2; asking for 3 gives an empty string and not an error.
  EXPECT_EQ(list.GetString(3), "") << "no such item";
  list.ClearList();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(ListBox, OneItemIsSelectedAtATime) {
  list.AddString("a");
  list.AddString("b");
  EXPECT_EQ(list.GetSelIndex(), -1) << "nothing is selected at first";
  EXPECT_EQ(list.SetSelIndex(1), 1);
  EXPECT_EQ(list.GetSelIndex(), 1);
  EXPECT_EQ(list.SetSelIndex(0), 0);
  EXPECT_EQ(list.GetSelIndex(), 0);
  EXPECT_EQ(widget->selectedItems().size(), 1);
  // An index past the end is refused with -1 and changes nothing, whereas passing -1 itself, as
  // below, clears the selection.
  EXPECT_EQ(list.SetSelIndex(2), -1) << "no such item";
  EXPECT_EQ(list.GetSelIndex(), 0) << "the selection stays";
  list.SetSelIndex(-1);
  EXPECT_EQ(list.GetSelIndex(), -1);
}

TEST_F(ListBox, APressIsReportedAfterTheSelectionMoved) {
  list.AddString("a");
  list.AddString("b");
  // Starts on item 0, so that the press on item 1 really moves the selection and a report sent too
  // early would show 0.
  list.SetSelIndex(0);
  ClickItem(1);
  ClickItem(0, Qt::ShiftModifier);
  ASSERT_EQ(list.presses.size(), 2u);
  EXPECT_EQ(list.presses[0].selection, 1);
  EXPECT_EQ(list.presses[0].keys, win::MK_LBUTTON);
  // The item's rectangle is in the coordinates of the viewport, the same ones the reported point
  // has to use.
  const QPoint centre = widget->visualItemRect(widget->item(1)).center();
  EXPECT_EQ(list.presses[0].point, (win::TPoint{centre.x(), centre.y()}))
      << "in the list's client area";
  EXPECT_EQ(list.presses[1].selection, 0);
  EXPECT_EQ(list.presses[1].keys, win::MK_LBUTTON | win::MK_SHIFT);
}

TEST_F(ListBox, ARightPressIsNotReported) {
  list.AddString("a");
  const QRect place = widget->visualItemRect(widget->item(0));
  // Sent to the viewport, because that is the widget in a Qt scroll area that receives the mouse.
  QTest::mouseClick(widget->viewport(), Qt::RightButton, Qt::NoModifier, place.center());
  EXPECT_TRUE(list.presses.empty());
}

TEST_F(ListBox, AnUnboundListHasNoItems) {
  // Without a parent there is no window to bind to. Each call still has to answer: -1 for an
  // index, 0 for the count.
  TRecordingList unbound(nullptr, kListId);
  EXPECT_EQ(unbound.AddString("a"), -1);
  EXPECT_EQ(unbound.GetCount(), 0);
  EXPECT_EQ(unbound.GetSelIndex(), -1);
  EXPECT_EQ(unbound.SetSelIndex(0), -1);
}

TEST_F(ListBox, TheUserNeverClearsTheSelection) {
  list.AddString("a");
  list.AddString("b");
  list.SetSelIndex(1);
  const QRect last = widget->visualItemRect(widget->item(1));
  // Aims 4 pixels below the last item, at empty space, where a Qt list may otherwise drop its
  // selection.
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(last.center().x(), last.bottom() + 4));
  EXPECT_EQ(list.GetSelIndex(), 1) << "a press below the items";
  // Ctrl+click is the usual way to switch a selected item off; here it has to leave the item
  // selected.
  ClickItem(1, Qt::ControlModifier);
  EXPECT_EQ(list.GetSelIndex(), 1) << "a Ctrl+click on the selected item";
  ClickItem(0, Qt::ControlModifier);
  EXPECT_EQ(list.GetSelIndex(), 0) << "a Ctrl+click on another item moves it";
  // Includes the presses that left the selection as it was.
  EXPECT_EQ(list.presses.size(), 3u) << "every press is reported";
}
