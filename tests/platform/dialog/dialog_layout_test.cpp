/*
 * Follows a dialog template from font metrics to pixels: first the rounding arithmetic, then the
 * base units, then the widgets of a real dialog. A horizontal template unit is a quarter of the
 * base width and a vertical one an eighth of the base height, so each expected place rests on the
 * two earlier steps. The figures hold only with the IPAPGothic font at 96 dpi; another font
 * changes the base units and with them the layout.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>

#include "dialog_script.h"
#include "platform/api/dialog.h"
#include "platform/api/dialog_units.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "resources/control_ids.h"
#include "resources/small_dialog_templates.h"

namespace {

struct TMulDivCase {
  const char* name;
  int number, numerator, denominator, expected;
};

// A zero divisor gives -1 instead of a fault. The last row's product is 6000000000, more than 32
// bits hold, so the multiplication needs a wider type.
const TMulDivCase kMulDivCases[] = {
    {"exact", 8, 7, 4, 14},
    {"below half rounds down", 9, 13, 8, 15},  // 14.625
    {"half rounds up", 26, 7, 4, 46},          // 45.5
    {"negative half rounds away from zero", -26, 7, 4, -46},
    {"negative divisor", 26, 7, -4, -46},
    {"zero divisor", 5, 3, 0, -1},
    {"no overflow in the product", 2000000000, 3, 4, 1500000000},
};

// IPAPGothic at 12 pixels (9 points at 96 dpi): the 52 letters measure 368
// pixels (7.08 on average), the cell is 13 high.
constexpr win::TDialogBaseUnits kDialogFontUnits{7, 13};

}  // namespace

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
  for (const TMulDivCase& c : kMulDivCases) {
    EXPECT_EQ(win::MulDiv(c.number, c.numerator, c.denominator), c.expected) << c.name;
  }
}

TEST(DialogUnits, BaseUnitsAreTheRoundedAverageLetterWidthAndTheCellHeight) {
  // The first argument is the summed width of the 52 letters: 338 / 52 is exactly 6.5 and gives 7,
  // while 337 / 52 gives 6.
  EXPECT_EQ(win::BaseUnitsFromMetrics(338, 13), (win::TDialogBaseUnits{7, 13})) << "6.5 rounds up";
  EXPECT_EQ(win::BaseUnitsFromMetrics(337, 13), (win::TDialogBaseUnits{6, 13})) << "6.48";
  EXPECT_EQ(win::MeasureDialogBaseUnits(win::Utf8ToCp932("ＭＳ Ｐゴシック"), 9), kDialogFontUnits);
}

// The user-name dialog as the real font lays it out.
class UserNameDialogLayout : public testing::Test {
 protected:
  UserNameDialogLayout() : dialog(nullptr, UserNameDialogTemplate()) {}

  // Needs a created dialog. A control with id -1 cannot be looked up by its id, so it is taken by
  // position among the direct children, which works only while widgets are created in template
  // order. An id without a widget gives an empty rectangle.
  QRect Place(int templateIndex) const {
    const win::TControlTemplate& control = UserNameDialogTemplate().controls[templateIndex];
    const QList<QWidget*> widgets =
        ToWidget(dialog.GetHandle())->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QWidget* widget = control.id != -1 ? Item(dialog, control.id) : widgets[templateIndex];
    return widget ? widget->geometry() : QRect();
  }

  win::TDialog dialog;
};

TEST_F(UserNameDialogLayout, ClientAreaIsTheTemplateSizeInBaseUnits) {
  // The base units are already known before Create, as they depend on the template's font and not
  // on a window.
  EXPECT_EQ(dialog.GetBaseUnits(), kDialogFontUnits);
  ASSERT_TRUE(dialog.Create());
  const win::TRect client = dialog.GetClientRect();
  EXPECT_EQ(client.Width(), win::MulDiv(141, kDialogFontUnits.x, 4));
  EXPECT_EQ(client.Height(), win::MulDiv(76, kDialogFontUnits.y, 8));
  // 141 * 7 / 4 is 246.75 and gives 247; 76 * 13 / 8 is 123.5 and gives 124.
  EXPECT_EQ(client.Size(), (win::TSize{247, 124}));
}

TEST_F(UserNameDialogLayout, ControlsLieWhereTheTemplatePutsThem) {
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(Place(0), QRect(14, 13, 184, 15)) << "prompt: 8, 8, 105, 9";
  // Position and size are each rounded by themselves: x is 26 * 7 / 4 = 45.5, so 46, and the
  // height is 12 * 13 / 8 = 19.5, so 20.
  EXPECT_EQ(Place(1), QRect(46, 44, 149, 20)) << "edit 101: 26, 27, 85, 12";
  EXPECT_EQ(Place(2), QRect(79, 83, 88, 23)) << "OK: 45, 51, 50, 14";
  // Only the icon's position is scaled: 116 * 7 / 4 is 203 and 4 * 13 / 8 is 6.5, so 7.
  EXPECT_EQ(Place(3), QRect(203, 7, 32, 32)) << "icon at 116, 4 takes the icon's 32 x 32";
}

TEST_F(UserNameDialogLayout, ShowsTheTemplateTextsCaptionAndFont) {
  ASSERT_TRUE(dialog.Create());
  const QFontInfo font(Item(dialog, ctl::user_name::kNameEdit)->font());
  EXPECT_EQ(font.family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_EQ(ToWidget(dialog.GetHandle())->windowTitle(), QStringLiteral("使用者名の登録"));
  // Without a name, findChild gives the first child widget, which is the prompt as the template's
  // first control.
  const auto* prompt = ToWidget(dialog.GetHandle())->findChild<QWidget*>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->property("text").toString(), QStringLiteral("使用者名を入れて下さい。"));
  EXPECT_EQ(Item(dialog, win::IDOK)->property("text").toString(), QStringLiteral("OK"));
}
