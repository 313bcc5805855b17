// The list box control and the edit, button and group-box styles of the
// templates.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/qt/hwnd_cast.h"

namespace {

using win::TControlKind;

constexpr int kListId = 117;
constexpr int kReadOnlyId = 116;
constexpr int kEditId = 119;
constexpr int kDisabledButtonId = 118;
constexpr int kGroupId = 120;

const std::string kDialogFont = win::Utf8ToCp932("ＭＳ Ｐゴシック");
const std::string kGroupTitle = win::Utf8ToCp932("10 段階の分布");

// The list box's own text must not become an item: the first string a test adds gets index 0.
const win::TDialogTemplate kListTemplate{
    "LIST_PROBE",
    "list",
    160,
    90,
    kDialogFont,
    9,
    0,
    {
        {TControlKind::GroupBox, kGroupId, kGroupTitle, 4, 40, 150, 30},
        {TControlKind::ListBox, kListId, "ignored", 10, 4, 48, 28, win::kBorder | win::kTabStop},
        {TControlKind::Edit, kReadOnlyId, "10.0 / 10", 70, 4, 40, 12,
         win::kBorder | win::kReadOnly | win::kCenterText},
        {TControlKind::Edit, kEditId, {}, 70, 22, 40, 12, win::kBorder | win::kTabStop},
        {TControlKind::PushButton, kDisabledButtonId, "Apply", 10, 72, 40, 14,
         win::kTabStop | win::kDisabled},
    },
};

// Records every press the list reports, with the selection it saw then.
class TRecordingList : public win::TListBox {
 public:
  using TListBox::TListBox;
  struct TPress {
    unsigned keys;
    win::TPoint point;
    int selection;
  };
  std::vector<TPress> presses;

 protected:
  // The selection is read during the press itself, because reading it after the click could not
  // tell whether the list moved before or after reporting.
  void EvLButtonDown(unsigned keys, const win::TPoint& point) override {
    presses.push_back({keys, point, GetSelIndex()});
  }
};

class ListBox : public testing::Test {
 protected:
  // The list and the edit are bound by id while the dialog has no window yet, and SetUp's Create
  // gives them one. The dialog is declared before them, so it is built first and destroyed last.
  ListBox() : dialog(nullptr, kListTemplate), list(&dialog, kListId), edit(&dialog, kEditId) {}
  void SetUp() override {
    ASSERT_TRUE(dialog.Create());
    dialog.Show(win::SW_SHOW);
    widget = qobject_cast<QListWidget*>(Item(dialog, kListId));
    ASSERT_NE(widget, nullptr);
  }
  // Clicks go to the viewport because visualItemRect gives viewport coordinates and an item view
  // takes its mouse events there. The row must exist, since item() returns null for any other and
  // there would be no place to click.
  void ClickItem(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect place = widget->visualItemRect(widget->item(row));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, modifiers, place.center());
  }

  win::TDialog dialog;
  TRecordingList list;
  win::TEdit edit;
  QListWidget* widget = nullptr;
};

}  // namespace

TEST_F(ListBox, ItemsKeepTheOrderTheyAreAddedIn) {
  EXPECT_EQ(list.AddString(win::Utf8ToCp932("10 段階")), 0);
  EXPECT_EQ(list.AddString(win::Utf8ToCp932(" 5 段階")), 1);
  EXPECT_EQ(list.AddString("A"), 2);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(win::Cp932ToUtf8(list.GetString(1)), " 5 段階") << "the leading space stays";
  EXPECT_EQ(list.GetString(2), "A");
  // With three items the valid indexes are 0 to 2, so 3 is the first one past the end and yields
  // an empty string.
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
  // Counted on the Qt widget, since GetSelIndex returns a single index and could not reveal a
  // second selected row.
  EXPECT_EQ(widget->selectedItems().size(), 1);
  // An index past the end returns -1 and changes nothing, whereas passing -1 itself, as below,
  // clears the selection.
  EXPECT_EQ(list.SetSelIndex(2), -1) << "no such item";
  EXPECT_EQ(list.GetSelIndex(), 0) << "the selection stays";
  list.SetSelIndex(-1);
  EXPECT_EQ(list.GetSelIndex(), -1);
}

// Row 0 is selected first, so a report sent before the move would record 0 and then 1. The
// expected order is 1 and then 0.
TEST_F(ListBox, APressIsReportedAfterTheSelectionMoved) {
  list.AddString("a");
  list.AddString("b");
  list.SetSelIndex(0);
  ClickItem(1);
  // Shift would extend a range in a list with multiple selection; here it must only show up in the
  // key flags.
  ClickItem(0, Qt::ShiftModifier);
  ASSERT_EQ(list.presses.size(), 2u);
  EXPECT_EQ(list.presses[0].selection, 1);
  EXPECT_EQ(list.presses[0].keys, win::MK_LBUTTON);
  const QPoint centre = widget->visualItemRect(widget->item(1)).center();
  EXPECT_EQ(list.presses[0].point, (win::TPoint{centre.x(), centre.y()}))
      << "in the list's client area";
  EXPECT_EQ(list.presses[1].selection, 0);
  EXPECT_EQ(list.presses[1].keys, win::MK_LBUTTON | win::MK_SHIFT);
}

TEST_F(ListBox, ARightPressIsNotReported) {
  list.AddString("a");
  const QRect place = widget->visualItemRect(widget->item(0));
  QTest::mouseClick(widget->viewport(), Qt::RightButton, Qt::NoModifier, place.center());
  EXPECT_TRUE(list.presses.empty());
}

TEST_F(ListBox, AnUnboundListHasNoItems) {
  // Without a parent dialog there is no window to ask, so adding and selecting report -1 and the
  // count is 0.
  TRecordingList unbound(nullptr, kListId);
  EXPECT_EQ(unbound.AddString("a"), -1);
  EXPECT_EQ(unbound.GetCount(), 0);
  EXPECT_EQ(unbound.GetSelIndex(), -1);
  EXPECT_EQ(unbound.SetSelIndex(0), -1);
}

TEST_F(ListBox, AReadOnlyEditShowsCentredTextAndTakesNoTyping) {
  auto* display = qobject_cast<QLineEdit*>(Item(dialog, kReadOnlyId));
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->isReadOnly());
  // The alignment also holds a vertical part, which the mask removes before the comparison.
  EXPECT_EQ(display->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  TypeText(display, QStringLiteral("9"));
  EXPECT_EQ(display->text(), QStringLiteral("10.0 / 10"));
  // A wrapper made after the dialog's window is bound at once, so SetText works without another
  // Create.
  win::TEdit bound(&dialog, kReadOnlyId);
  bound.SetText("5.5 / 10");
  EXPECT_EQ(display->text(), QStringLiteral("5.5 / 10")) << "the program still sets its text";
}

TEST_F(ListBox, ADisabledControlStartsDisabled) {
  EXPECT_FALSE(Item(dialog, kDisabledButtonId)->isEnabled());
  // The enabled edit is the counterpart: without it, a dialog disabled as a whole would pass as
  // well.
  EXPECT_TRUE(Item(dialog, kEditId)->isEnabled());
}

TEST_F(ListBox, AGroupBoxShowsItsTitle) {
  auto* box = qobject_cast<QGroupBox*>(Item(dialog, kGroupId));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), QStringLiteral("10 段階の分布"));
  // Without a focus policy the box is passed over by Tab and by clicks.
  EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
}

// The end index is exclusive: 0 to 4 of "12345" selects "1234". On "12" the same range is cut to
// two characters, and equal ends select nothing.
TEST_F(ListBox, AnEditSelectionStopsAtTheEndOfTheText) {
  auto* line = qobject_cast<QLineEdit*>(Item(dialog, kEditId));
  edit.SetText("12345");
  edit.SetSelection(0, 4);
  EXPECT_EQ(line->selectedText(), QStringLiteral("1234"));
  edit.SetText("12");
  edit.SetSelection(0, 4);
  EXPECT_EQ(line->selectedText(), QStringLiteral("12"));
  edit.SetSelection(1, 1);
  EXPECT_FALSE(line->hasSelectedText());
}

TEST_F(ListBox, TheUserNeverClearsTheSelection) {
  list.AddString("a");
  list.AddString("b");
  list.SetSelIndex(1);
  const QRect last = widget->visualItemRect(widget->item(1));
  // Four pixels under the last item's bottom edge lies outside every row, so the press hits the
  // list but no item.
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(last.center().x(), last.bottom() + 4));
  EXPECT_EQ(list.GetSelIndex(), 1) << "a press below the items";
  // In Qt's single selection mode a Ctrl+click on the selected row normally deselects it, so the
  // list has to prevent that.
  ClickItem(1, Qt::ControlModifier);
  EXPECT_EQ(list.GetSelIndex(), 1) << "a Ctrl+click on the selected item";
  ClickItem(0, Qt::ControlModifier);
  EXPECT_EQ(list.GetSelIndex(), 0) << "a Ctrl+click on another item moves it";
  EXPECT_EQ(list.presses.size(), 3u) << "every press is reported";
}
