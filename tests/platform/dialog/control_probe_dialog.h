// The probe dialog of the control tests: a template with a list box, a
// read-only and a plain edit, a disabled button and a group box, shown
// headless, with the list and the edit bound.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "platform/api/controls.h"
#include "platform/api/dialog.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"

namespace control_probe {

using win::TControlKind;

constexpr int kListId = 117;
constexpr int kReadOnlyId = 116;
constexpr int kEditId = 119;
constexpr int kDisabledButtonId = 118;
constexpr int kGroupId = 120;

inline const std::string kDialogFont = win::Utf8ToCp932("ＭＳ Ｐゴシック");
inline const std::string kGroupTitle = win::Utf8ToCp932("10 段階の分布");

inline const win::TDialogTemplate kListTemplate{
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
  void EvLButtonDown(unsigned keys, const win::TPoint& point) override {
    presses.push_back({keys, point, GetSelIndex()});
  }
};

class ControlProbe : public testing::Test {
 protected:
  ControlProbe() : dialog(nullptr, kListTemplate), list(&dialog, kListId), edit(&dialog, kEditId) {}
  void SetUp() override {
    ASSERT_TRUE(dialog.Create());
    dialog.Show(win::SW_SHOW);
    widget = qobject_cast<QListWidget*>(Item(dialog, kListId));
    ASSERT_NE(widget, nullptr);
  }
  void ClickItem(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect place = widget->visualItemRect(widget->item(row));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, modifiers, place.center());
  }

  win::TDialog dialog;
  TRecordingList list;
  win::TEdit edit;
  QListWidget* widget = nullptr;
};

}  // namespace control_probe
