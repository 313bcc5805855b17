// WinHelp and its window on a temporary copy of the help pages.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "help_folder.h"
#include "non_regular_files.h"
#include "platform/api/help.h"
#include "platform/qt/help/help_host.h"
#include "platform/qt/hwnd_cast.h"
#include "url_catcher.h"

namespace win::test {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Each test gets its own copy of the pages and starts without a help window, so page history and
// window position do not carry over. TearDown runs before help_ is destroyed, so the window is
// gone before its folder is.
class WinHelpTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(help_.IsValid()); }
  void TearDown() override { DestroyHelpWindow(); }

  // HELP_FINDER and HELP_QUIT name no topic here, so they leave data at 0.
  bool Open(unsigned command, unsigned long data = 0, HWND owner = nullptr) {
    return WinHelp(owner, help_.Path(), command, data);
  }
  // Called after WinHelp has shown the window; without one the test cannot go on.
  THelpWindow& Window() {
    // The function returns a reference, and an ASSERT macro works only in a function that returns
    // void. A missing window therefore ends the whole test program.
    THelpWindow* window = OpenHelpWindow();
    if (!window) {
      std::fputs("no help window is open\n", stderr);
      std::abort();
    }
    return *window;
  }
  QString PageText() { return Window().Browser()->toPlainText(); }

  THelpFolder help_;
};

// Moves the browser's link focus to link `index` (from 0) and follows it.
void FollowLink(QTextBrowser* browser, int index) {
  // From a page with no link focused, the first Tab lands on link 0, so index 1 takes two Tabs
  // before Return.
  for (int i = 0; i <= index; ++i) QTest::keyClick(browser, Qt::Key_Tab);
  QTest::keyClick(browser, Qt::Key_Return);
}

// Japanese comes in through the input method, as a committed string.
void TypeJapanese(QWidget* field, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  // sendEvent delivers at once, so the caller can check the search results on the next line.
  QApplication::sendEvent(field, &event);
}

int HelpWindowCount() {
  int count = 0;
  // topLevelWidgets lists hidden windows too, so a second help window counts even if it was never
  // shown.
  for (QWidget* widget : QApplication::topLevelWidgets())
    count += qobject_cast<THelpWindow*>(widget) != nullptr;
  return count;
}

TEST_F(WinHelpTest, ContextPagesShowWithTheirTitles) {
  const struct {
    unsigned long context;
    const char* title;
  } cases[] = {{4, "ノクサ入門"}, {2, "成績表の読み込みについて"}};
  // The window stays open between the cases, so the second one also shows that title and page name
  // follow the new page.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    ASSERT_TRUE(Open(HELP_CONTEXT, c.context));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().PageName(), QStringLiteral("context_%1.html").arg(c.context));
    EXPECT_EQ(Window().windowTitle(), Utf8(c.title));
    EXPECT_TRUE(PageText().startsWith(Utf8(c.title)));
  }
}

// WinHelp still returns true and shows a window when the page or the whole folder is missing. The
// user sees the message page, not a failed call.
TEST_F(WinHelpTest, MissingTopicShowsMessagePage) {
  const std::string missingFolder = help_.Path() + "/none";
  const struct {
    const char* name;
    std::string helpPath;
    unsigned long context;
  } cases[] = {{"context without a page", help_.Path(), 99},
               {"help folder missing", missingFolder, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WinHelp(nullptr, c.helpPath, HELP_CONTEXT, c.context));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(PageText().contains(Utf8("このトピックはありません。")));
  }
}

// A page, its style sheet or a picture that is no regular file is a file
// the folder lacks. A FIFO used to hold the window until someone wrote to
// it; a rescue ends such a read after a deadline and fails the test.
TEST_F(WinHelpTest, FilesThatAreNotRegularFilesAreLeftOut) {
  // Only a missing page brings up the message page. Without its style sheet or picture the page
  // still shows, which is what pageShown records.
  const struct {
    const char* file;
    unsigned long context;
    bool pageShown;
  } uses[] = {{"context_4.html", 4, false}, {"help.css", 4, true}, {"import_error.png", 2, true}};
  for (const auto& use : uses) {
    for (const char* kind : {"fifo", "folder", "device", "socket"}) {
      SCOPED_TRACE(std::string(use.file) + " as " + kind);
      const std::string path = (help_.Folder() + "/" + use.file).toStdString();
      // The result is checked so that a name in the table which the folder does not hold fails
      // here, and does not pass as a file left out.
      ASSERT_EQ(std::remove(path.c_str()), 0);
      int socketFd = -1;
      ASSERT_TRUE(MakeNonRegularFile(kind, path, socketFd));
      {
        // The rescue covers only the call that reads the files. Open can return true even after a
        // rescue, so Rescued() is what tells a blocked read from a normal one.
        TFifoRescue rescue(path, 10);
        ASSERT_TRUE(Open(HELP_CONTEXT, use.context));
        EXPECT_FALSE(rescue.Rescued()) << "the read blocked";
      }
      EXPECT_EQ(PageText().contains(Utf8("このトピックはありません。")), !use.pageShown);
      // Closing the window makes the next round start with a new one that has to read the files
      // again.
      DestroyHelpWindow();
      if (socketFd >= 0) close(socketFd);
      // QFile::copy does not overwrite, so the special file must go before the real one is put
      // back for the next kind.
      std::remove(path.c_str());
      ASSERT_TRUE(
          QFile::copy(SourcePagesFolder() + "/" + use.file, help_.Folder() + "/" + use.file));
    }
  }
}

TEST_F(WinHelpTest, SecondContextReusesTheWindowAndBringsItBack) {
  ASSERT_TRUE(Open(HELP_CONTEXT, 4));
  // If the second call replaced the window, this pointer would turn null and the ASSERT below
  // would stop the test before it is used.
  const QPointer<THelpWindow> first = &Window();
  first->showMinimized();
  ASSERT_TRUE(Open(HELP_CONTEXT, 2));
  ASSERT_EQ(&Window(), first.data());
  EXPECT_EQ(HelpWindowCount(), 1);
  EXPECT_FALSE(first->isMinimized());
  EXPECT_EQ(first->PageName(), QStringLiteral("context_2.html"));

  // The history is context_4, then context_2. One step back reaches the first page, so the button
  // must then be disabled.
  ASSERT_TRUE(first->BackButton()->isEnabled());
  QTest::mouseClick(first->BackButton(), Qt::LeftButton);
  EXPECT_EQ(first->PageName(), QStringLiteral("context_4.html"));
  EXPECT_FALSE(first->BackButton()->isEnabled());
}

TEST_F(WinHelpTest, FinderShowsContentsWhoseLinksOpenTheTopics) {
  ASSERT_TRUE(Open(HELP_FINDER));
  EXPECT_EQ(Window().PageName(), QStringLiteral("index.html"));
  EXPECT_EQ(Window().windowTitle(), Utf8("ヘルプの目次"));

  // Index 1 is the second link on the contents page, so this check depends on the order of the
  // links in index.html.
  FollowLink(Window().Browser(), 1);
  EXPECT_EQ(Window().PageName(), QStringLiteral("context_2.html"));
  EXPECT_EQ(Window().windowTitle(), Utf8("成績表の読み込みについて"));

  QTest::mouseClick(Window().ContentsButton(), Qt::LeftButton);
  EXPECT_EQ(Window().PageName(), QStringLiteral("index.html"));
}

TEST_F(WinHelpTest, QuitClosesOnlyTheHelpOfItsPath) {
  ASSERT_TRUE(Open(HELP_CONTEXT, 4));
  THelpFolder other;
  // Quitting for a path whose help is not open succeeds too, but leaves this window alone.
  EXPECT_TRUE(WinHelp(nullptr, other.Path(), HELP_QUIT, 0));
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Open(HELP_QUIT));
  // Quitting hides the window and keeps the object: Window() would abort if there were none. A
  // second quit on the hidden window still returns true.
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(Open(HELP_QUIT));
}

TEST_F(WinHelpTest, UnknownCommandOpensNothing) {
  EXPECT_FALSE(Open(0x0009, 4));
  // OpenHelpWindow is asked directly because Window() would end the program in just the case this
  // test wants.
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

TEST_F(WinHelpTest, ExternalLinksGoToTheDesktopOpener) {
  ASSERT_TRUE(help_.WritePage(
      QStringLiteral("context_7.html"),
      "<html><head><title>Links</title></head><body><p><a href=\"https://example.org/a\">web</a> "
      "<a href=\"mailto:teacher@example.org\">mail</a></p></body></html>"));
  // The catcher must be in place before a link is followed, or the address would go to the real
  // desktop.
  TUrlCatcher opener({QStringLiteral("https"), QStringLiteral("mailto")});
  ASSERT_TRUE(Open(HELP_CONTEXT, 7));
  FollowLink(Window().Browser(), 0);
  FollowLink(Window().Browser(), 1);
  QStringList opened;
  for (const QUrl& url : opener.urls) opened << url.toString();
  EXPECT_EQ(opened.join(' ').toStdString(), "https://example.org/a mailto:teacher@example.org");
  // Following an external link must not move the browser off its page.
  EXPECT_EQ(Window().PageName(), QStringLiteral("context_7.html"));
}

TEST_F(WinHelpTest, SearchListsMatchingTopicsAndOpensTheChosenOne) {
  ASSERT_TRUE(Open(HELP_FINDER));
  QListWidget* results = Window().SearchResults();
  EXPECT_FALSE(results->isVisible());

  TypeJapanese(Window().SearchField(), Utf8("成績管理ソフト"));
  ASSERT_TRUE(results->isVisible());
  ASSERT_EQ(results->count(), 1);
  EXPECT_EQ(results->item(0)->text(), Utf8("ノクサ入門"));
  // The click goes to the viewport, because item views take their mouse events there and
  // visualItemRect gives viewport coordinates.
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                    results->visualItemRect(results->item(0)).center());
  EXPECT_EQ(Window().PageName(), QStringLiteral("context_4.html"));

  Window().SearchField()->setText(Utf8("存在しない言葉"));
  // A search without a match shows one row, and its empty flags keep it from being selected or
  // opened. An empty field hides the list again.
  ASSERT_EQ(results->count(), 1);
  EXPECT_EQ(results->item(0)->flags(), Qt::NoItemFlags);
  Window().SearchField()->clear();
  EXPECT_FALSE(results->isVisible());
}

TEST_F(WinHelpTest, PlacedCentredOnTheOwnerTheFirstTimeOnly) {
  QWidget owner;
  owner.setGeometry(50, 20, 700, 560);
  owner.show();
  ASSERT_TRUE(Open(HELP_CONTEXT, 4, ToHwnd(&owner)));
  const QPoint placed = Window().frameGeometry().center();
  // The two pixels leave room for rounding when the sizes are halved.
  EXPECT_LE((placed - owner.frameGeometry().center()).manhattanLength(), 2);

  // With the owner moved, a window that was centred again would land elsewhere, so an unchanged
  // centre shows that the position was kept.
  owner.move(0, 0);
  ASSERT_TRUE(Open(HELP_CONTEXT, 2, ToHwnd(&owner)));
  EXPECT_EQ(Window().frameGeometry().center(), placed);
}

TEST_F(WinHelpTest, PageStyleSheetAndFaceApply) {
  ASSERT_TRUE(Open(HELP_CONTEXT, 4));
  const QTextBlock heading = Window().Browser()->document()->firstBlock();
  ASSERT_EQ(heading.text(), Utf8("ノクサ入門"));
  EXPECT_EQ(heading.begin().fragment().charFormat().foreground().color(), QColor(0x00, 0x60, 0x60));
  const QTextCharFormat body = heading.next().begin().fragment().charFormat();
  // QFontInfo reports the font really used, not the one asked for, so this check needs that face
  // to be available where the test runs.
  EXPECT_EQ(QFontInfo(body.font()).family(), QStringLiteral("IPAPGothic"));
}

void ClickThroughTheWindowSystem(QWidget* button) {
  // The click goes to the QWindow, so it takes the path on which a modal box can block input. The
  // position is therefore mapped to window coordinates.
  QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                    button->mapTo(button->window(), button->rect().center()));
}

// A message box's Help button opens help while the box stays open; the help
// window must then take the mouse, not be blocked by the box, and go on
// working after the box is gone.
TEST_F(WinHelpTest, StaysUsableWhileAModalBoxIsOpen) {
  QString pageAfterBack;
  {
    QDialog box;
    // The timer fires inside the loop that exec() runs, so the help opens while the box is modal.
    // A blocked click would leave the page at context_2.
    QTimer::singleShot(0, &box, [&] {
      Open(HELP_CONTEXT, 4);
      Open(HELP_CONTEXT, 2);
      ClickThroughTheWindowSystem(Window().BackButton());
      pageAfterBack = Window().PageName();
      box.reject();
    });
    box.exec();
  }
  EXPECT_EQ(pageAfterBack, QStringLiteral("context_4.html"));
  ASSERT_TRUE(Window().isVisible());

  // The same steps run again without the box, to show that its end did not leave the help window
  // blocked.
  Open(HELP_CONTEXT, 2);
  ClickThroughTheWindowSystem(Window().BackButton());
  EXPECT_EQ(Window().PageName(), QStringLiteral("context_4.html"));
}

}  // namespace
}  // namespace win::test
