// The cursor-set and era options and the help commands of the main window.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QtTest/QTest>

#include "main_window_fixture.h"
#include "platform/api/help.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "resources/command_ids.h"
#include "sheet_text.h"

namespace {

// Each test starts with the two-class sheet loaded and drives the window through Command, which
// settles the event loop before it returns, so a result can be checked straight after the call.
class Options : public MainWindow {
 protected:
  void SetUp() override { StartWithTwoClassSheet(); }
  // HelpPage searches the widgets of the whole process, so a help window left open here could
  // answer for the next test. The window must still exist at this point, as its handle is passed
  // on.
  void TearDown() override {
    win::WinHelp(window->GetHandle(), window->helpPath, win::HELP_QUIT, 0);
  }
  void Command(int id) {
    window->SendMessage(win::WM_COMMAND, static_cast<win::WPARAM>(id));
    Settle();
  }
  // The page the help window shows, or "" without one.
  static QString HelpPage() {
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* browser = qobject_cast<QTextBrowser*>(widget);
      // The visibility test is made on the top-level window holding the browser, which passes over
      // a help window that is hidden. The file name drops the folder, so a source ending in
      // /context_6.html gives "context_6.html".
      if (browser && browser->window()->isVisible()) return browser->source().fileName();
    }
    return {};
  }
};

TEST_F(Options, ACursorSetRenamesTheTenCursors) {
  struct TCase {
    int command, set;
    const char *first, *last;
  };
  // Set n covers the names from n × 10 + 1 to n × 10 + 10, so set 2 runs from 21 to 30. Set 0
  // comes last, after another set was chosen, so its check needs a real change.
  for (const TCase& c : {TCase{cmd::kCursorRocket, 1, "IDC_CURSOR_11", "IDC_CURSOR_20"},
                         TCase{cmd::kCursorSimple, 2, "IDC_CURSOR_21", "IDC_CURSOR_30"},
                         TCase{cmd::kCursorBird, 0, "IDC_CURSOR_1", "IDC_CURSOR_10"}}) {
    Command(c.command);
    EXPECT_EQ(window->cursorSet, c.set);
    EXPECT_EQ(window->cursorNames[0], c.first);
    EXPECT_EQ(window->cursorNames[9], c.last);
  }
}

TEST_F(Options, AnEraTakesEffectAtTheNextTick) {
  Command(cmd::kEraHeisei);
  EXPECT_EQ(window->era, 2);
  EXPECT_EQ(window->stampText, "") << "the standard view shows no stamp";
  Command(cmd::kView);
  Command(cmd::kEraSpace);
  EXPECT_EQ(window->stampText, "");
  // Sending the tick by hand spares waiting for a real timer and shows that the command alone left
  // the stamp empty.
  window->SendMessage(win::WM_TIMER, 0);
  // Searching backwards from position 0 can match only there, which makes this a test of the
  // prefix; the rest of the stamp is left open.
  EXPECT_EQ(win::Cp932ToUtf8(window->stampText).rfind("宇宙暦", 0), 0u);
}

TEST_F(Options, HelpCommandsOpenTheirPages) {
  struct TCase {
    int command;
    const char* page;
  };
  for (const TCase& c :
       {TCase{cmd::kGraphHelp, "context_6.html"}, TCase{cmd::kCautions, "context_3.html"},
        TCase{cmd::kIntroduction, "context_4.html"}, TCase{cmd::kHelpTopics, "index.html"}}) {
    Command(c.command);
    EXPECT_EQ(HelpPage().toStdString(), c.page);
  }
}

// F1 in an open menu reaches the main window as WM_HELP, which opens the
// main window's page.
TEST_F(Options, F1InAnOpenMenuOpensTheMainWindowsHelpPage) {
  auto* bar = ToWidget(window->GetHandle())->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* file = bar->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  // popup returns at once, where exec would hold the test in the menu's own loop. The key is sent
  // only after the menu is exposed.
  file->popup(QPoint(50, 50));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
  QTest::keyClick(file, Qt::Key_F1);
  Settle();
  file->hide();
  EXPECT_EQ(HelpPage().toStdString(), "context_2.html");
}

}  // namespace
