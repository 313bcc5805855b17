// The edit, button and group-box styles of the templates: a read-only
// centred edit, a disabled control, a group box's title, and the edit
// selection's end.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>

#include "control_probe_dialog.h"

namespace {

using namespace control_probe;
using ControlStyles = ControlProbe;

}  // namespace

TEST_F(ControlStyles, AReadOnlyEditShowsCentredTextAndTakesNoTyping) {
  auto* display = qobject_cast<QLineEdit*>(Item(dialog, kReadOnlyId));
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->isReadOnly());
  // The mask drops the vertical alignment bits, so only the horizontal part is compared.
  EXPECT_EQ(display->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  TypeText(display, QStringLiteral("9"));
  EXPECT_EQ(display->text(), QStringLiteral("10.0 / 10"));
  // This edit is bound after the dialog was created, unlike the fixture's own controls. It has to
  // find the existing widget for its text to arrive there.
  win::TEdit bound(&dialog, kReadOnlyId);
  bound.SetText("5.5 / 10");
  EXPECT_EQ(display->text(), QStringLiteral("5.5 / 10")) << "the program still sets its text";
}

TEST_F(ControlStyles, ADisabledControlStartsDisabled) {
  EXPECT_FALSE(Item(dialog, kDisabledButtonId)->isEnabled());
  // The neighbour without the disabled style shows that the style applies to one control and not
  // to the whole dialog.
  EXPECT_TRUE(Item(dialog, kEditId)->isEnabled());
}

TEST_F(ControlStyles, AGroupBoxShowsItsTitle) {
  auto* box = qobject_cast<QGroupBox*>(Item(dialog, kGroupId));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), QStringLiteral("10 段階の分布"));
  // A group box is only a frame with a title, so it must not become a focus stop.
  EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
}

TEST_F(ControlStyles, AnEditSelectionStopsAtTheEndOfTheText) {
  auto* line = qobject_cast<QLineEdit*>(Item(dialog, kEditId));
  edit.SetText("12345");
  edit.SetSelection(0, 4);
  EXPECT_EQ(line->selectedText(), QStringLiteral("1234"));
  edit.SetText("12");
  // The end 4 lies past the two characters and is cut to 2, which selects the whole text.
  edit.SetSelection(0, 4);
  EXPECT_EQ(line->selectedText(), QStringLiteral("12"));
  // An equal start and end leave only the caret, so the earlier selection must go.
  edit.SetSelection(1, 1);
  EXPECT_FALSE(line->hasSelectedText());
}
