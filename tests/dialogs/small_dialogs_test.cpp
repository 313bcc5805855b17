// The version, Internet-link and information dialogs, driven headless.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstdlib>
#include <string>
#include <vector>

#include "case_names.h"
#include "dialog_script.h"
#include "dialogs/information_dialog.h"
#include "dialogs/internet_dialog.h"
#include "dialogs/version_dialog.h"
#include "fake_shell_host.h"
#include "platform/api/dc.h"
#include "platform/api/dialog_units.h"
#include "platform/api/frame_window.h"
#include "platform/api/gdi_objects.h"
#include "platform/api/help.h"
#include "platform/api/message_beep.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "resources/control_ids.h"

namespace {

using case_names::PrintTo;

// Knows labels and push buttons. An unknown id or another kind of control gives an empty string,
// so the test fails in its comparison and does not crash on a null pointer.
QString Text(const win::TDialog& dialog, int id) {
  QWidget* item = Item(dialog, id);
  if (auto* label = qobject_cast<QLabel*>(item)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(item)) return button->text();
  return {};
}

QString Caption(const win::TDialog& dialog) { return ToWidget(dialog.GetHandle())->windowTitle(); }

// Also false when the id does not belong to a push button.
bool IsDefault(const win::TDialog& dialog, int id) {
  auto* button = qobject_cast<QPushButton*>(Item(dialog, id));
  return button && button->isDefault();
}

// The maker's logo, an image static without an id, at its own size.
bool ShowsTheLogo(const win::TDialog& dialog) {
  for (auto* label : ToWidget(dialog.GetHandle())->findChildren<QLabel*>()) {
    // The size is what identifies the logo. A label without a picture has a null pixmap of size 0
    // × 0 and does not match.
    if (label->pixmap().size() == QSize(88, 24)) return true;
  }
  return false;
}

// Gives each test a visible main window of its own as the parent for its dialogs.
class SmallDialogs : public testing::Test {
 protected:
  void SetUp() override {
    main.Attr.w = 400;
    main.Attr.h = 300;
    ASSERT_TRUE(main.Create());
    main.Show(win::SW_SHOW);
    QCoreApplication::sendPostedEvents();
  }
  win::TFrameWindow main{nullptr, "main"};
};

// ---- The version dialog.

constexpr TMakerDetails kMaker{"(C) 2026 Maker", "Maker", "mail@maker.example",
                               "https://maker.example/"};

TEST_F(SmallDialogs, TheVersionDialogShowsTitleNoticeMakerAndUser) {
  // The name goes in as CP932 bytes and is compared below as Unicode text, so the test also covers
  // the dialog's conversion. The dialog gets its address, so the string is declared first and
  // outlives it.
  const std::string userName = win::Utf8ToCp932("山田太郎");
  TVersionDialog dialog(&main, &userName, kMaker);
  TDialogScript script(dialog);
  script.Then([&] {
    EXPECT_EQ(Caption(dialog), QStringLiteral("ヴァージョン情報"));
    EXPECT_EQ(Text(dialog, ctl::version::kHeading),
              QStringLiteral("１０／５段階成績処理システム　ノクサ for Win32 Version 3.11a"));
    EXPECT_EQ(Text(dialog, ctl::version::kNotice), QStringLiteral("(C) 2026 Maker"));
    EXPECT_EQ(Text(dialog, ctl::version::kUserLine), QStringLiteral("使用者：山田太郎 さん"));
    EXPECT_EQ(Text(dialog, ctl::version::kMailButton), QStringLiteral("作者への電子メール"));
    EXPECT_EQ(Text(dialog, ctl::version::kWebButton), QStringLiteral("Maker"));
    EXPECT_TRUE(ShowsTheLogo(dialog));
    Click(Item(dialog, win::IDOK));
  });
  EXPECT_EQ(script.Execute(), win::IDOK);
}

// The columns of a widget's picture that hold ink darker than mid-grey.
std::vector<int> InkedColumns(QWidget& widget) {
  // Draws the widget into an image, so the result reflects what is really painted, clipping
  // included.
  const QImage picture = widget.grab().toImage();
  std::vector<int> columns;
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < picture.height(); ++y) {
      // One dark pixel is enough for a column, and the break keeps it from being listed twice. The
      // columns come out in rising order, so front() and back() are the left and right edges of
      // the ink.
      if (qGray(picture.pixel(x, y)) < 128) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

// The heading keeps its template place (30, 12, 181, 12), clear of the icon
// at (8, 8); a title wider than that in our font stays on its one line,
// centred, and is clipped alike at both edges.
TEST_F(SmallDialogs, TheVersionHeadingIsCentredOnOneLineInItsPlaceClearOfTheIcon) {
  const std::string userName = "x";
  TVersionDialog dialog(&main, &userName, kMaker);
  TDialogScript script(dialog);
  script.Then([&] {
    auto* heading = qobject_cast<QLabel*>(Item(dialog, ctl::version::kHeading));
    ASSERT_NE(heading, nullptr);
    // The expected place goes through the same conversion from dialog units as the dialog's own
    // layout, so the comparison holds whatever size the font gives the base units.
    const win::TRect place = win::ControlRect(
        {win::TControlKind::StaticCentered, 0, {}, 30, 12, 181, 12}, dialog.GetBaseUnits());
    EXPECT_EQ(heading->geometry(), QRect(place.left, place.top, place.Width(), place.Height()));
    EXPECT_FALSE(heading->wordWrap());
    const win::TRect icon =
        win::ControlRect({win::TControlKind::Icon, -1, "IDI_ICON_1", 8, 8}, dialog.GetBaseUnits());
    EXPECT_LE(icon.right, heading->geometry().left()) << "the icon covers the heading";
    const std::vector<int> inked = InkedColumns(*heading);
    // front() and back() below must not be called on an empty vector, so a blank heading has to
    // end the step here.
    ASSERT_FALSE(inked.empty());
    // Compares the empty margins on both sides. In a heading 100 wide with ink from 10 to 88 they
    // are 10 and 100 − 1 − 88 = 11, a difference of 1, and up to 3 passes. A title clipped at both
    // edges has margins near 0 and passes too.
    EXPECT_LE(std::abs(inked.front() - (heading->width() - 1 - inked.back())), 3)
        << "not centred: ink from " << inked.front() << " to " << inked.back() << " of "
        << heading->width();
    Click(Item(dialog, win::IDOK));
  });
  EXPECT_EQ(script.Execute(), win::IDOK);
}

// The e-mail button is the first tab stop: it opens with the focus and is
// then the default one, until the focus moves on.
TEST_F(SmallDialogs, TheVersionDialogsDefaultButtonIsTheFocusedOneAndEnterFiresIt) {
  // Collects in opened what the dialog asks the shell to open. It is not handed to the dialog but
  // works by existing, so it has to be there before the first button is pressed.
  win::test::TFakeShellHost shell;
  const std::string userName = "x";
  TVersionDialog dialog(&main, &userName, kMaker);
  TDialogScript script(dialog);
  script
      .Then([&] {
        EXPECT_EQ(FocusedItem(dialog), Item(dialog, 105));
        EXPECT_TRUE(IsDefault(dialog, 105));
        EXPECT_FALSE(IsDefault(dialog, 106));
        EXPECT_FALSE(IsDefault(dialog, win::IDOK));
        // Return goes to the focused button, which opens the mail address and leaves the dialog
        // open. Only therefore does the second step run.
        PressKey(FocusedItem(dialog), Qt::Key_Return);
      })
      .Then([&] {
        EXPECT_EQ(shell.opened, std::vector<std::string>{"mailto:mail@maker.example"});
        // Moving the focus makes OK the default button, so the same key now ends the dialog with
        // IDOK.
        Item(dialog, win::IDOK)->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(IsDefault(dialog, win::IDOK));
        EXPECT_FALSE(IsDefault(dialog, 105));
        PressKey(FocusedItem(dialog), Qt::Key_Return);
      });
  EXPECT_EQ(script.Execute(), win::IDOK);
}

TEST_F(SmallDialogs, TheVersionDialogsButtonsOpenTheMakersAddressesAndStayOpen) {
  win::test::TFakeShellHost shell;
  shell.openSucceeds = false;  // a failure is not reported
  const std::string userName = "x";
  TVersionDialog dialog(&main, &userName, kMaker);
  TDialogScript script(dialog);
  // Each press is a step of its own, so the first button's command is handled before the second is
  // clicked.
  script.Then([&] { Click(Item(dialog, ctl::version::kMailButton)); })
      .Then([&] { Click(Item(dialog, ctl::version::kWebButton)); })
      .Then([&] {
        EXPECT_TRUE(dialog.IsWindow());
        // Escape counts as Cancel even when it is sent to the OK button, hence the IDCANCEL below.
        PressKey(Item(dialog, win::IDOK), Qt::Key_Escape);
      });
  EXPECT_EQ(script.Execute(), win::IDCANCEL);
  EXPECT_EQ(shell.opened,
            (std::vector<std::string>{"mailto:mail@maker.example", "https://maker.example/"}));
}

// ---- The Internet-link dialog.

TEST_F(SmallDialogs, TheInternetDialogShowsItsMessageAndOpensTopic18) {
  QTemporaryDir help;
  ASSERT_TRUE(help.isValid());
  // The file's name carries the number of the topic, and the second step recognises the opened
  // page by that name.
  QFile page(help.filePath("context_18.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body>link</body></html>");
  page.close();
  const std::string helpPath = help.path().toStdString();
  TInternetDialog dialog(&main, win::Utf8ToCp932("ノクサ for Win32 Version 3.11a"),
                         win::Utf8ToCp932("　インターネットとの接続を設定しました。"), helpPath);
  TDialogScript script(dialog);
  script
      .Then([&] {
        EXPECT_EQ(Caption(dialog), QStringLiteral("ノクサ for Win32 Version 3.11a"));
        EXPECT_EQ(Text(dialog, ctl::internet::kMessage),
                  QStringLiteral("　インターネットとの接続を設定しました。"));
        EXPECT_EQ(Text(dialog, ctl::kHelpButton), QStringLiteral("ﾍﾙﾌﾟ"));
        Click(Item(dialog, ctl::kHelpButton));
      })
      .Then([&] {
        QString shown;
        // The test has no handle to the help window, so it looks through all widgets for a visible
        // browser. Hidden ones are passed over, as they may be left from an earlier help call.
        for (QWidget* widget : QApplication::allWidgets()) {
          auto* browser = qobject_cast<QTextBrowser*>(widget);
          if (browser && browser->window()->isVisible()) shown = browser->source().fileName();
        }
        EXPECT_EQ(shown, QStringLiteral("context_18.html"));
        EXPECT_TRUE(dialog.IsWindow());
        Click(Item(dialog, win::IDOK));
      });
  EXPECT_EQ(script.Execute(), win::IDOK);
  // SmallDialogs has no TearDown that ends the help, so it is done here, while the main window and
  // the temporary folder still exist.
  win::WinHelp(main.GetHandle(), helpPath, win::HELP_QUIT, 0);
}

// ---- The information dialog's size.

struct TSizeCase {
  const char* name;
  // The message's extent in pixels on one line, and the height the dialog has before any growth.
  int cx, cy, templateHeight;
  // The width is the message's plus 82, but at least 220: 138 + 82 = 220 and 200 + 82 = 282. From
  // 270 on the message wraps and the width stays at 270 + 82 = 352. The height then grows by cy
  // for every full 270 pixels: 539 / 270 gives 1 and 90 + 14 = 104, while 540 / 270 gives 2 and 90
  // + 28 = 118.
  TJouhouSize expected;
};

const TSizeCase kSizeCases[] = {
    {"AShortMessageGetsTheLeastWidth", 100, 12, 90, {220, 90, false}},
    {"AMessageJustWideEnoughForTheLeastWidth", 138, 12, 90, {220, 90, false}},
    {"AWiderMessageGetsItsOwnWidth", 200, 12, 90, {282, 90, false}},
    {"TheWidestOneLineMessage", 269, 12, 90, {351, 90, false}},
    {"A270PixelMessageWrapsAndGrowsByOneLine", 270, 12, 90, {352, 102, true}},
    {"A539PixelMessageStillGrowsByOneLine", 539, 14, 90, {352, 104, true}},
    {"A540PixelMessageGrowsByTwoLines", 540, 14, 90, {352, 118, true}},
};

class JouhouSizes : public testing::TestWithParam<TSizeCase> {};

TEST_P(JouhouSizes, FollowTheMessagesExtent) {
  const TSizeCase& c = GetParam();
  // Plain arithmetic on three numbers, so these cases need no window and no font. The dialog tests
  // further down check the same rule with measured texts.
  const TJouhouSize size = JouhouDialogSize(c.cx, c.cy, c.templateHeight);
  EXPECT_EQ(size.width, c.expected.width);
  EXPECT_EQ(size.height, c.expected.height);
  EXPECT_EQ(size.wraps, c.expected.wraps);
}

INSTANTIATE_TEST_SUITE_P(Messages, JouhouSizes, testing::ValuesIn(kSizeCases),
                         case_names::ByName());

// ---- The information dialog, shown.

class JouhouDialog : public SmallDialogs {
 protected:
  void SetUp() override {
    // The base has to run first, as it creates the main window that Measure() and the dialogs
    // need.
    SmallDialogs::SetUp();
    win::SetMessageBeepListener([this](unsigned type) { beeps.push_back(type); });
  }
  // The listener holds a pointer to this fixture, so it is removed before the fixture is
  // destroyed.
  void TearDown() override { win::SetMessageBeepListener({}); }

  // The message's extent in the font the dialog measures with.
  win::TSize Measure(const std::string& cp932) {
    win::TClientDC dc(main);
    const win::TFont font(win::Utf8ToCp932("ＭＳ Ｐゴシック"), 12);
    // The font has to be selected before the text is measured; otherwise the extent would be that
    // of the context's default font and the widths below would not match.
    dc.SelectObject(font);
    return dc.GetTextExtent(cp932);
  }

  // Runs the dialog with a message; returns its outer rectangle, its client
  // size, the OK button's rectangle in the client area and the message shown.
  struct TShown {
    win::TRect outer, client;
    QRect ok, message, icon;
    QString text, caption;
  };
  // The values are copied in a step while the dialog is open, because its controls cannot be
  // relied on once Execute() has returned. Each call runs a whole dialog from opening to OK.
  TShown Show(const std::string& utf8Message) {
    TJouhouDialog dialog(&main, win::Utf8ToCp932("ノクサ for Win32 Version 3.11a"),
                         win::Utf8ToCp932(utf8Message));
    TShown shown;
    TDialogScript script(dialog);
    script.Then([&] {
      shown.outer = dialog.GetWindowRect();
      shown.client = dialog.GetClientRect();
      shown.ok = Item(dialog, win::IDOK)->geometry();
      shown.message = Item(dialog, ctl::information::kMessage)->geometry();
      shown.icon = Item(dialog, ctl::information::kIcon)->geometry();
      shown.text = Text(dialog, ctl::information::kMessage);
      shown.caption = Caption(dialog);
      Click(Item(dialog, win::IDOK));
    });
    EXPECT_EQ(script.Execute(), win::IDOK);
    return shown;
  }

  // Grows with every dialog shown in a test, so a test that compares the whole list may call
  // Show() only once.
  std::vector<unsigned> beeps;
};

TEST_F(JouhouDialog, AShortMessageGetsTheLeastWidthACentredButtonAndTheSound) {
  const TShown shown = Show("　設定しました。");
  // Makes sure the text falls under the least width in the font at hand: below 138, 82 more pixels
  // stay under 220. It is measured without the leading space, which the dialog drops.
  ASSERT_LT(Measure(win::Utf8ToCp932("設定しました。")).cx, 138);
  EXPECT_EQ(shown.text, QStringLiteral("設定しました。"))
      << "the leading ideographic space is dropped";
  EXPECT_EQ(shown.caption, QStringLiteral("ノクサ for Win32 Version 3.11a"));
  EXPECT_EQ(shown.outer.Width(), 220);
  EXPECT_EQ(shown.ok.left(), (shown.client.Width() - shown.ok.width()) / 2);
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. The
  // button ends 10 pixels above the bottom of the client area.
  EXPECT_EQ(shown.ok.bottom() + 1, shown.client.Height() - 10);
  EXPECT_EQ(shown.message.topLeft(), QPoint(62, 22));
  // The label has the full wrapping width of 270 even here, where the dialog itself is only 220
  // wide.
  EXPECT_EQ(shown.message.width(), 270);
  EXPECT_EQ(shown.icon, QRect(10, 10, 32, 32));
  EXPECT_EQ(beeps, std::vector<unsigned>{win::MB_ICONASTERISK});
}

TEST_F(JouhouDialog, AOneLineMessageGetsADialogJustWideEnough) {
  const std::string message = "使用する電卓として、/bin/bc を設定しました。";
  const win::TSize extent = Measure(win::Utf8ToCp932(message));
  // Between these limits the message stays on one line and the dialog is wider than the least
  // width, so the sum with 82 shows directly in the outer width.
  ASSERT_GT(extent.cx, 138);
  ASSERT_LT(extent.cx, 270);
  const TShown shown = Show("　" + message);
  EXPECT_EQ(shown.outer.Width(), extent.cx + 82);
  EXPECT_EQ(shown.outer.Height(), Show("短い").outer.Height()) << "one line adds no height";
  EXPECT_EQ(shown.text, QString::fromStdString(message));
}

TEST_F(JouhouDialog, ALeadingAsciiSpaceGoesToo) {
  EXPECT_EQ(Show(" short").text, QStringLiteral("short"));
  // The ideographic space goes first and one ASCII space after it, so this text loses both, while
  // two ASCII spaces lose only the first.
  EXPECT_EQ(Show("　 both").text, QStringLiteral("both"));
  EXPECT_EQ(Show("  two").text, QStringLiteral(" two")) << "only one ASCII space goes";
}

TEST_F(JouhouDialog, AMessageOfTwoFullLinesGrowsTheDialogByTwoLines) {
  const TShown shortOne = Show("短い");
  std::string longMessage;
  while (Measure(win::Utf8ToCp932(longMessage)).cx < 540) longMessage += "電卓の設定";
  const win::TSize extent = Measure(win::Utf8ToCp932(longMessage));
  // The loop above stops at 540 or more, and below 3 · 270 = 810 the division by 270 gives exactly
  // 2. A longer text would grow the dialog by a third line.
  ASSERT_LT(extent.cx, 810);
  const TShown shown = Show(longMessage);
  EXPECT_EQ(shown.outer.Width(), 352);
  // Measured against a dialog with a short message, so the height of the template and of the
  // window frame cancels out and only the growth is compared.
  EXPECT_EQ(shown.outer.Height(), shortOne.outer.Height() + 2 * extent.cy);
  EXPECT_EQ(shown.text, QStringLiteral("　") + QString::fromStdString(longMessage))
      << "a wrapped message starts with an ideographic space";
  EXPECT_EQ(shown.message.height(), 4 * extent.cy);
}

}  // namespace
