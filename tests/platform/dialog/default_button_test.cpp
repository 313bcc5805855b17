// Which push button a dialog draws as its default one, and that Enter fires
// that same button.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "platform/api/dialog.h"
#include "platform/api/response_table.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"

namespace {

using win::TControlKind;

constexpr int kEditId = 101;
constexpr int kHelpId = 9;

const std::string kFont = win::Utf8ToCp932("ＭＳ Ｐゴシック");

// Two buttons of the template have the default style, as the version
// dialog's e-mail and web buttons have; OK is the template's default.
const win::TDialogTemplate kButtonsTemplate{
    "BUTTONS_PROBE",
    "buttons",
    200,
    60,
    kFont,
    9,
    0,
    {
        {TControlKind::Edit, kEditId, {}, 10, 10, 80, 12, win::kBorder | win::kTabStop},
        {TControlKind::DefaultPushButton, win::IDOK, "OK", 10, 36, 40, 14, win::kTabStop},
        {TControlKind::DefaultPushButton, win::IDCANCEL, "Cancel", 60, 36, 40, 14, win::kTabStop},
        {TControlKind::PushButton, kHelpId, "Help", 110, 36, 40, 14, win::kTabStop},
    },
};

// Records the buttons' commands and ends only when the test ends it.
class TButtonsDialog : public win::TDialog {
 public:
  TButtonsDialog() : TDialog(nullptr, kButtonsTemplate) {}
  std::vector<int> commands;

  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }
  // Neither this nor CmCancel calls the base class, which would end the dialog; it has to stay
  // open until the last step has looked at the commands.
  void CmOk() override { commands.push_back(win::IDOK); }
  void CmCancel() override { commands.push_back(win::IDCANCEL); }

 private:
  void CmHelp() { commands.push_back(kHelpId); }
};

// The link to TDialog's table keeps the base class's responses in reach. Only Help needs an entry
// of its own, as OK and Cancel come in through the virtual functions above.
const win::TResponseTable TButtonsDialog::responseTable{
    &win::TDialog::responseTable, {win::OnCommand(kHelpId, &TButtonsDialog::CmHelp)}};

// The ids of the buttons drawn as the default one.
std::vector<int> ShownDefaults(const TButtonsDialog& dialog) {
  // Collects ids instead of stopping at the first, so two buttons drawn as the default at once
  // fail the comparison, as does none at all.
  std::vector<int> shown;
  for (int id : {win::IDOK, win::IDCANCEL, kHelpId}) {
    if (qobject_cast<QPushButton*>(Item(dialog, id))->isDefault()) shown.push_back(id);
  }
  return shown;
}

struct TDefaultCase {
  const char* name;
  // Runs inside the open dialog, with the focus still in the edit.
  std::function<void(TButtonsDialog&)> act;
  int shown;  // the one button drawn as the default, and the one Enter fires
};

// The cases follow one rule: a focused button is the default; with the focus elsewhere it is the
// default id, which is OK until SetDefaultId changes it. In the last case Cancel has the focus
// while the id becomes Help, so Cancel stays the default, and Help takes over once the edit gets
// the focus.
const TDefaultCase kDefaultCases[] = {
    {"WithTheFocusInTheEditTheTemplatesDefault", [](TButtonsDialog&) {}, win::IDOK},
    {"AFocusedButtonIsTheDefault",
     [](TButtonsDialog& d) { Item(d, kHelpId)->setFocus(Qt::TabFocusReason); }, kHelpId},
    {"AFocusedButtonOfTheDefaultStyleToo",
     [](TButtonsDialog& d) { Item(d, win::IDCANCEL)->setFocus(Qt::TabFocusReason); },
     win::IDCANCEL},
    {"FocusBackInTheEditGivesItBackToTheDefaultId",
     [](TButtonsDialog& d) {
       Item(d, kHelpId)->setFocus(Qt::TabFocusReason);
       Item(d, kEditId)->setFocus(Qt::TabFocusReason);
     },
     win::IDOK},
    {"TheDefaultIdTheProgramSetsWhileTheFocusIsInTheEdit",
     [](TButtonsDialog& d) { d.SetDefaultId(kHelpId); }, kHelpId},
    {"TheDefaultIdTheProgramSetsWaitsWhileAButtonHasTheFocus",
     [](TButtonsDialog& d) {
       Item(d, win::IDCANCEL)->setFocus(Qt::TabFocusReason);
       d.SetDefaultId(kHelpId);
     },
     win::IDCANCEL},
    {"AndTakesOverWhenTheFocusLeavesTheButtons",
     [](TButtonsDialog& d) {
       Item(d, win::IDCANCEL)->setFocus(Qt::TabFocusReason);
       d.SetDefaultId(kHelpId);
       Item(d, kEditId)->setFocus(Qt::TabFocusReason);
     },
     kHelpId},
};

class DefaultButton : public testing::TestWithParam<TDefaultCase> {};

TEST_P(DefaultButton, IsDrawnAsTheDefaultAndFiredByEnter) {
  TButtonsDialog dialog;
  TDialogScript script(dialog);
  script
      .Then([&] {
        // A failed ASSERT returns from this lambda only, so the later steps still run and the last
        // one still ends the dialog.
        ASSERT_EQ(FocusedItem(dialog), Item(dialog, kEditId)) << "the first tab stop";
        GetParam().act(dialog);
      })
      .Then([&] {
        EXPECT_EQ(ShownDefaults(dialog), std::vector<int>{GetParam().shown});
        // The key goes to whatever has the focus, the edit or a button depending on the case,
        // since Enter has to reach the right button from either.
        PressKey(FocusedItem(dialog), Qt::Key_Return);
      })
      .Then([&] {
        // Comparing the whole list also shows that Enter fired the button once and no other with
        // it.
        EXPECT_EQ(dialog.commands, std::vector<int>{GetParam().shown});
        dialog.EndDialog(win::IDOK);
      });
  // IDOK comes from the EndDialog call above, even in the cases that fire Cancel or Help; another
  // value means the dialog ended some other way.
  EXPECT_EQ(script.Execute(), win::IDOK);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultButton, testing::ValuesIn(kDefaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

void SendReturn(QWidget& window, bool press, bool repeat) {
  QTest::simulateEvent(window.windowHandle(), press, Qt::Key_Return, Qt::NoModifier, QString(),
                       repeat);
}

// Return went down in another window and stayed down: its repeats reach the
// dialog, which fires nothing until Return is pressed in it.
TEST(DefaultButtonKeys, AReturnHeldBeforeTheDialogOpenedFiresNothing) {
  QWidget other;
  other.show();
  SendReturn(other, true, false);
  TButtonsDialog dialog;
  TDialogScript script(dialog);
  script
      .Then([&] {
        QWidget& window = *ToWidget(dialog.GetHandle());
        for (int i = 0; i < 3; ++i) {
          SendReturn(window, false, true);
          SendReturn(window, true, true);
        }
      })
      .Then([&] {
        EXPECT_EQ(dialog.commands, std::vector<int>{});
        SendReturn(*ToWidget(dialog.GetHandle()), true, false);
      })
      .Then([&] {
        EXPECT_EQ(dialog.commands, std::vector<int>{win::IDOK});
        dialog.EndDialog(win::IDOK);
      });
  EXPECT_EQ(script.Execute(), win::IDOK);
}

}  // namespace
