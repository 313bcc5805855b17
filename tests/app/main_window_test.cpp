// The main window driven headless through its messages and the scripted
// modal seam: start-up with and without a settings file, Paste, the import
// report, the close check, the settings written at the end, and the title
// screen's pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/noks_win.h"
#include "app/settings_file.h"
#include "app/settings_store.h"
#include "core_texts.h"
#include "dialogs/distribution_window.h"
#include "main_window_fixture.h"
#include "platform/api/cursor_clip.h"
#include "platform/api/menu.h"
#include "platform/api/system_metrics.h"
#include "platform/host/encoding.h"
#include "platform/ports/memory_clipboard.h"
#include "platform/qt/window_host.h"
#include "record_fixture.h"
#include "resources/command_ids.h"
#include "sheet_text.h"
#include "support/scripted_modal_seam.h"

namespace {

TEST_F(MainWindow, NormalStartWithEmptyClipboardReportsItOnce) {
  WriteNormalSettings();
  // The box opens while Start is still running, so its answer has to be scripted beforehand.
  seam.ExpectMessageBox("　クリップボードが空です。", "読込みミス", win::MB_ICONEXCLAMATION,
                        win::IDOK);
  Start();
  EXPECT_EQ(window->data->dataPresent, 0);
  EXPECT_EQ(window->firstPaintPending, 0);
  // The client size of the title screen, the same as the picture that TitleScreenPixels compares.
  EXPECT_EQ(Client().Width(), 547);
  EXPECT_EQ(Client().Height(), 334);
  window->Invalidate(true);
  Settle();  // a repaint shows no second box
}

TEST_F(MainWindow, PasteOfAValidSheetGivesTheGraphGeometry) {
  WriteNormalSettings();
  seam.ExpectMessageBox("　クリップボードが空です。", "読込みミス", win::MB_ICONEXCLAMATION,
                        win::IDOK);
  Start();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  MarkLevelsSaved(*window);
  SetLevelFile(*window, "/somewhere/old.nks");
  window->SendMessage(win::WM_COMMAND, cmd::kPaste);
  EXPECT_EQ(window->data->dataPresent, 1);
  EXPECT_EQ(window->firstPaintPending, 1);
  EXPECT_EQ(window->levelFilePath, "");
  EXPECT_FALSE(window->dirty);
  EXPECT_FLOAT_EQ(window->graphFullMark, 100.0f);
  win::TRect outer = window->GetWindowRect();
  EXPECT_EQ(outer.Width(), static_cast<int>(window->windowWidth));
  EXPECT_EQ(outer.Height(), 480);
  EXPECT_EQ(outer.left, window->windowX);
  EXPECT_EQ(outer.top, window->windowY);
}

TEST_F(MainWindow, PasteOfAnInvalidSheetReportsOnceOnTheTitleScreen) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  ASSERT_EQ(window->data->dataPresent, 1);
  clipboard.Put(Sjis("中間\t期末\r\n50\t50\r\n60\t10\r\n"));
  seam.ExpectMessageBox("　1 クラス目の 0 番に、満点を越える点数が入っています。", "読込みミス",
                        win::MB_ICONEXCLAMATION | win::MB_HELP, win::IDOK);
  window->SendMessage(kReadClipboardRequest);
  Settle();
  EXPECT_EQ(window->data->dataPresent, 0);
  EXPECT_EQ(Client().Width(), 547);
  EXPECT_EQ(Client().Height(), 334);
  window->Invalidate(true);
  Settle();
}

// The sequences after which a box was once missed: refusals of long sheets
// one after the other, then a clipboard without text, each reported once.
TEST_F(MainWindow, EveryRefusedImportInARowShowsItsOwnBox) {
  WriteNormalSettings();
  const std::string head = Sjis("中間\t期末\r\n50\t50\r\n");
  std::string rows;
  for (int i = 0; i < 100000; ++i) rows += "40\t45\r\n";
  clipboard.Put(head + rows);
  const char* tooMany = "　人数が多すぎます。1000 人以下で実行して下さい。";
  seam.ExpectMessageBox(tooMany, "読込みミス", win::MB_ICONEXCLAMATION | win::MB_HELP, win::IDOK);
  Start();
  seam.ExpectMessageBox(tooMany, "読込みミス", win::MB_ICONEXCLAMATION | win::MB_HELP, win::IDOK);
  clipboard.Put(head + rows + rows + rows);
  window->SendMessage(win::WM_COMMAND, cmd::kPaste);
  Settle();
  seam.ExpectMessageBox("　クリップボードが空です。", "読込みミス", win::MB_ICONEXCLAMATION,
                        win::IDOK);
  clipboard.Put(std::nullopt);
  window->SendMessage(kReadClipboardRequest);
  Settle();
  seam.ExpectMessageBox(tooMany, "読込みミス", win::MB_ICONEXCLAMATION | win::MB_HELP, win::IDOK);
  clipboard.Put(head + rows);
  window->SendMessage(kReadClipboardRequest);
  Settle();
  EXPECT_EQ(window->data->importStatus, kStatusTooManyRows);
}

TEST_F(MainWindow, CloseCheckAsksBothQuestions) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  MarkLevelsUnsaved(*window);
  // Cancel at the first question keeps the program running.
  seam.ExpectMessageBox("　データが編集されています。ファイルに保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDCANCEL);
  window->CloseWindow();
  Settle();
  ASSERT_TRUE(window->IsWindow());
  // Yes, then cancelling Save As, keeps it running too.
  seam.ExpectMessageBox("　データが編集されています。ファイルに保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDYES);
  seam.ExpectFileDialog(Kind::kSave, kLevelFilter, "", std::nullopt);
  window->CloseWindow();
  Settle();
  ASSERT_TRUE(window->IsWindow());
  // No, then Cancel at the transfer question.
  seam.ExpectMessageBox("　データが編集されています。ファイルに保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDNO);
  seam.ExpectMessageBox("　データを転送しますか?", "ノクサの終了", kQuestion, win::IDCANCEL);
  window->CloseWindow();
  Settle();
  ASSERT_TRUE(window->IsWindow());
  // Saving and transferring lets it close, with the result on the clipboard.
  std::string saved = Folder() + "二学期.nks";
  seam.ExpectMessageBox("　データが編集されています。ファイルに保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDYES);
  seam.ExpectFileDialog(Kind::kSave, kLevelFilter, "", saved);
  seam.ExpectMessageBox("　データを転送しますか?", "ノクサの終了", kQuestion, win::IDYES);
  End();
  EXPECT_TRUE(ReadWholeFile(saved));
  ASSERT_TRUE(clipboard.Text());
  EXPECT_EQ(clipboard.Text()->substr(0, 2), "\r\n");
  EXPECT_NE(clipboard.Text()->find(Sjis("素点合計\t評価")), std::string::npos);
}

// The session manager's question before a logout asks what Alt+F4 asks;
// Cancel refuses the logout and keeps the program.
TEST_F(MainWindow, LogoutAsksTheCloseQuestions) {
  StartWithTwoClassSheet();
  MarkLevelsUnsaved(*window);
  seam.ExpectMessageBox("　データが編集されています。ファイルに保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDNO);
  seam.ExpectMessageBox("　データを転送しますか?", "ノクサの終了", kQuestion, win::IDCANCEL);
  EXPECT_EQ(window->SendMessage(win::WM_QUERYENDSESSION), 0);
  EXPECT_TRUE(window->IsWindow());
}

// SIGTERM's end: no question, no transfer, the settings file written.
TEST_F(MainWindow, EndOfSessionAsksNothingAndTransfersNothing) {
  StartWithTwoClassSheet();
  MarkLevelsUnsaved(*window);
  ASSERT_NE(window->data->transferState, 0);
  std::remove(SettingsPath().c_str());
  const std::optional<std::string> before = clipboard.Text();
  window->PostMessage(win::WM_ENDSESSION, 1, 0);
  Settle();
  EXPECT_FALSE(window->IsWindow());
  window.reset();
  EXPECT_EQ(clipboard.Text(), before);
  EXPECT_TRUE(ReadWholeFile(SettingsPath()));
}

TEST_F(MainWindow, CopyClearsTransferAndPasteAllowance) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  // Set by hand so that Copy has something to clear.
  window->clipboardChanged = true;
  window->SendMessage(win::WM_COMMAND, cmd::kCopy);
  EXPECT_FALSE(window->clipboardChanged);
  EXPECT_EQ(window->data->transferState, 0);
  ASSERT_TRUE(clipboard.Text());
  // A find position of 0 means that the clipboard text begins with this heading, not merely that
  // it contains it.
  EXPECT_EQ(clipboard.Text()->find(Sjis("\r\n素点合計\t評価\r\n100\t10 段階")), 0u);
  End();  // transferState 0: no question
}

TEST_F(MainWindow, SettingsAreWrittenAtTheEndAndReadBack) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  window->cursorSet = 1;
  window->era = 2;
  window->userName = win::Utf8ToCp932("佐藤 先生");
  SetLevelFile(*window, Folder() + "sub/levels.nks");
  window->data->transferState = 0;
  End();
  auto values = ParseSettings(*ReadWholeFile(SettingsPath()), core_texts::kProgramTitle);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->cursorSet, 1);
  EXPECT_EQ(values->era, 2);
  EXPECT_EQ(values->userName, win::Utf8ToCp932("佐藤 先生"));
  EXPECT_EQ(values->levelFilePath, Folder() + "sub/levels.nks");
  EXPECT_EQ(values->levelFileDir, Folder() + "sub/");
  EXPECT_EQ(values->paperSize, 9);
  EXPECT_EQ(values->orientation, 2);
}

TEST_F(MainWindow, StartUpOffersTheLastLevelFile) {
  std::string levels = std::string(DAZEZED_TEST_DATA) + "/two_classes_5levels.nks";
  WriteNormalSettings(levels);
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  seam.ExpectMessageBox("　以前の成績処理が、ファイルに保存されています。読み込みますか？",
                        "ノクサ for Win32 Version 3.11a", win::MB_YESNO | win::MB_ICONQUESTION,
                        win::IDNO);
  Start();
  // Answering No forgets the remembered path instead of keeping it for the next save.
  EXPECT_EQ(window->levelFilePath, "");
}

TEST_F(MainWindow, TitleScreenPixels) {
  WriteNormalSettings();
  seam.ExpectMessageBox("　クリップボードが空です。", "読込みミス", win::MB_ICONEXCLAMATION,
                        win::IDOK);
  Start();
  QImage surface = win::ClientSurface(window->GetHandle());
  // An assertion, because the pixel reads below need a surface of this size; (546, 333) is its
  // last pixel.
  ASSERT_EQ(surface.size(), QSize(547, 334));
  QImage picture(QStringLiteral(":/bitmaps/IDB_BITMAP_1.png"));
  ASSERT_FALSE(picture.isNull());
  // Both images need the same pixel format, or equal colours could differ in their unused alpha
  // bits.
  picture = picture.convertToFormat(QImage::Format_RGB32);
  // The picture's visible corners.
  EXPECT_EQ(surface.pixel(0, 0), picture.pixel(0, 0));
  EXPECT_EQ(surface.pixel(546, 333), picture.pixel(546, 333));
  // Each text has pixels of its colour right at its origin's cell.
  auto hasColourNear = [&surface](int x, int y, QRgb colour) {
    for (int dy = 0; dy < 20; ++dy) {
      for (int dx = 0; dx < 24; ++dx) {
        if (surface.pixel(x + dx, y + dy) == colour) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(hasColourNear(30, 30, qRgb(255, 255, 0)));
  EXPECT_TRUE(hasColourNear(330, 195, qRgb(255, 0, 255)));
  EXPECT_TRUE(hasColourNear(285, 215, qRgb(86, 86, 255)));
  // The counter-check: yellow must be missing where no text is drawn, or the search above would
  // prove nothing.
  EXPECT_FALSE(hasColourNear(2, 60, qRgb(255, 255, 0)));
}

TEST_F(MainWindow, FirstRunAsksForTheUserNameAndReportsNothing) {
  QTimer answer;
  AnswerUserNameDialog(answer, QStringLiteral("田中"));
  Start();
  EXPECT_TRUE(window->settingsRead);  // set by the first title paint
  // The dialog delivers Unicode, while the window keeps the name in CP932.
  EXPECT_EQ(window->userName, win::Utf8ToCp932("田中"));
  EXPECT_EQ(window->cursorSet, 2);
  EXPECT_EQ(window->era, 1);
  EXPECT_EQ(window->data->levelCount, 10);
  window->data->transferState = 0;
  End();
  EXPECT_TRUE(ReadWholeFile(SettingsPath()));
}

}  // namespace

namespace {

// The state of a menu item, as the window's menu bar holds it after a menu
// of the bar has opened.
class MainWindowMenu : public MainWindow {
 protected:
  // A menu object is made from the window's handle at each call, so the state is read as it is at
  // that moment.
  unsigned State(unsigned id) {
    win::TMenu menu(window->GetHandle());
    return menu.GetMenuState(id, win::MF_BYCOMMAND);
  }
  // The window brings its items up to date when it handles this message, so a test sends it after
  // a change and before reading a state.
  void OpenAMenu() { window->SendMessage(win::WM_INITMENUPOPUP, 0, 0); }
};

TEST_F(MainWindowMenu, ItemsFollowTheSheetTheClipboardAndTheOptions) {
  WriteNormalSettings();
  seam.ExpectMessageBox("　クリップボードが空です。", "読込みミス", win::MB_ICONEXCLAMATION,
                        win::IDOK);
  Start();
  // The text is put there without the message that reports a clipboard change, so Paste must stay
  // grey in the next check.
  clipboard.Put(Sjis("何か\r\n"));
  OpenAMenu();
  for (unsigned id : {cmd::kOpen, cmd::kSave, cmd::kSaveAs, cmd::kPrintGraph, cmd::kCopy,
                      cmd::kView, cmd::kDistribution}) {
    EXPECT_TRUE(State(id) & win::MF_GRAYED) << id;
  }
  for (unsigned id : {cmd::kPageSetup, cmd::kExit, cmd::kCalculator, cmd::kSettings, cmd::kVersion,
                      cmd::kIntroduction}) {
    EXPECT_FALSE(State(id) & win::MF_GRAYED) << id;
  }
  // Right after start Paste stays disabled, whatever the clipboard holds.
  EXPECT_TRUE(State(cmd::kPaste) & win::MF_GRAYED);
  // This message tells the window that the clipboard changed; the next opening of a menu then
  // enables Paste because there is text. Without text the same message greys it again.
  window->SendMessage(win::WM_DRAWCLIPBOARD);
  OpenAMenu();
  EXPECT_FALSE(State(cmd::kPaste) & win::MF_GRAYED);
  clipboard.Put(std::nullopt);
  window->SendMessage(win::WM_DRAWCLIPBOARD);
  OpenAMenu();
  EXPECT_TRUE(State(cmd::kPaste) & win::MF_GRAYED);

  window->cursorSet = 1;
  window->era = 0;
  window->printImage = false;
  OpenAMenu();
  EXPECT_TRUE(State(cmd::kCursorRocket) & win::MF_CHECKED);
  EXPECT_FALSE(State(cmd::kCursorBird) & win::MF_CHECKED);
  EXPECT_FALSE(State(cmd::kCursorSimple) & win::MF_CHECKED);
  EXPECT_TRUE(State(cmd::kEraSpace) & win::MF_CHECKED);
  EXPECT_FALSE(State(cmd::kEraWestern) & win::MF_CHECKED);
  // Checked although no sheet is loaded: the mark follows the wish to see the distribution window,
  // not a window that is open.
  EXPECT_TRUE(State(cmd::kDistribution) & win::MF_CHECKED);
  win::TMenu menu(window->GetHandle());
  // The text names the view the command would switch to: print image while the standard view
  // shows, and standard while the print image shows.
  EXPECT_EQ(win::Cp932ToUtf8(menu.GetMenuString(cmd::kView)), "印刷イメージ(&P)");
  window->printImage = true;
  OpenAMenu();
  EXPECT_EQ(win::Cp932ToUtf8(menu.GetMenuString(cmd::kView)), "標準(&N)");
}

// The same commands that are grey without a sheet, which ties their state to the sheet and not to
// the clipboard's text.
TEST_F(MainWindowMenu, WithASheetTheSheetCommandsAreEnabled) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  OpenAMenu();
  for (unsigned id : {cmd::kOpen, cmd::kSave, cmd::kSaveAs, cmd::kPrintGraph, cmd::kCopy,
                      cmd::kView, cmd::kDistribution}) {
    EXPECT_FALSE(State(id) & win::MF_GRAYED) << id;
  }
}

TEST_F(MainWindow, MovesAreKeptOnlyWhileAGraphShows) {
  WriteNormalSettings();
  seam.ExpectMessageBox("　クリップボードが空です。", "読込みミス", win::MB_ICONEXCLAMATION,
                        win::IDOK);
  Start();
  int x = window->windowX;
  window->SetWindowPos(nullptr, 123, 77, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  Settle();
  EXPECT_EQ(window->windowX, x);
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  window->SendMessage(kReadClipboardRequest);
  window->SetWindowPos(nullptr, 123, 77, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  Settle();
  EXPECT_EQ(window->windowX, 123);
  EXPECT_EQ(window->windowY, 77);
}

}  // namespace

namespace {

TEST_F(MainWindow, CommandLineLevelFileIsLoadedAtTheFirstGraphPaint) {
  std::string levels = std::string(DAZEZED_TEST_DATA) + "/two_classes_5levels.nks";
  WriteNormalSettings("/remembered/levels.nks");  // with an argument: no question
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  // The file holds 5 levels while 10 are in force: the load reports it.
  seam.ExpectMessageBox("　現在は 10 評価です。ファイルの内容と食い違います。", "データ・エラー",
                        win::MB_OK | win::MB_ICONEXCLAMATION, win::IDOK);
  Start(levels);
  // The flag is down, so the first graph paint, and with it the attempt to load, took place within
  // Start.
  EXPECT_EQ(window->firstPaintPending, 0);
  // A load that fails on the level count leaves the remembered path alone and does not take the
  // argument's path.
  EXPECT_EQ(window->levelFilePath, "/remembered/levels.nks");
}

// The graph's background colour, which fills its top left corner.
constexpr QRgb kGraphBackground = 0xFFFFFFD2;

// At a start with a sheet, the distribution window's first paint puts the
// graph on the screen before it draws itself.
TEST_F(MainWindow, TheGraphIsDrawnBeforeTheDistributionWindow) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  CreateAndShowWindow();
  ASSERT_TRUE(window->subWin && window->subWin->IsWindow());
  ASSERT_NE(win::ClientSurface(window->GetHandle()).pixel(1, 1), kGraphBackground)
      << "the graph is not drawn before the windows' paints";
  window->subWin->UpdateWindow();
  EXPECT_EQ(win::ClientSurface(window->GetHandle()).pixel(1, 1), kGraphBackground);
  Settle();
}

// A first graph paint that loads a level file keeps its turn after the
// distribution window's, so its report still follows that window's paint.
TEST_F(MainWindow, ACommandLineLevelFileKeepsTheGraphAfterTheDistributionWindow) {
  std::string levels = std::string(DAZEZED_TEST_DATA) + "/two_classes_5levels.nks";
  WriteNormalSettings("/remembered/levels.nks");
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  CreateAndShowWindow(levels);
  ASSERT_TRUE(window->subWin && window->subWin->IsWindow());
  window->subWin->UpdateWindow();
  EXPECT_NE(win::ClientSurface(window->GetHandle()).pixel(1, 1), kGraphBackground);
  EXPECT_EQ(window->firstPaintPending, 1);
  seam.ExpectMessageBox("　現在は 10 評価です。ファイルの内容と食い違います。", "データ・エラー",
                        win::MB_OK | win::MB_ICONEXCLAMATION, win::IDOK);
  Settle();
  EXPECT_EQ(window->firstPaintPending, 0);
}

TEST_F(MainWindow, CommandLineLevelFileMatchingTheLevelCount) {
  std::string levels = folder_.path().toStdString() + "/ten.nks";
  ASSERT_TRUE(ReplaceFileContents(levels,
                                  "10\r\n-1\r\n9\r\n19\r\n29\r\n39\r\n49\r\n59\r\n69\r\n"
                                  "79\r\n89\r\n100\r\n"));
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start(levels);
  EXPECT_EQ(window->levelFilePath, levels);
  EXPECT_EQ(window->data->upperBound[8], 79);
  // Every import loads it again at the next graph paint.
  SetLevelFile(*window, "");
  window->SendMessage(kReadClipboardRequest);
  Settle();
  EXPECT_EQ(window->levelFilePath, levels);
}

// A file manager may start the program in the file's folder with a bare
// name: the path used, shown and stored is the whole one.
TEST_F(MainWindow, RelativeCommandLineLevelFileIsMadeAbsolute) {
  ASSERT_TRUE(ReplaceFileContents(Folder() + "b.nks",
                                  "10\r\n-1\r\n9\r\n19\r\n29\r\n39\r\n49\r\n59\r\n69\r\n"
                                  "79\r\n89\r\n100\r\n"));
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(Folder());
  Start("b.nks");
  std::filesystem::current_path(before);
  EXPECT_EQ(window->levelFilePath, Folder() + "b.nks");
  window->data->transferState = 0;
  End();
  auto values = ParseSettings(*ReadWholeFile(SettingsPath()), core_texts::kProgramTitle);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->levelFilePath, Folder() + "b.nks");
  EXPECT_EQ(values->levelFileDir, Folder());
}

TEST_F(MainWindow, ClipboardThatCannotOpenIsReportedAndChangesNothing) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  clipboard.SetRefuseOpen(true);
  seam.ExpectMessageBox(
      "　クリップボードを開けませんでした。他のソフトがクリップボードを使っています。"
      "しばらくしてから、もう一度実行して下さい。",
      "クリップボード・エラー", win::MB_OK | win::MB_ICONEXCLAMATION, win::IDOK);
  // The box comes up inside this call, before the clipboard is read, so the sheet that was loaded
  // stays with its 5 rows.
  window->SendMessage(win::WM_COMMAND, cmd::kPaste);
  EXPECT_EQ(window->data->dataPresent, 1);
  EXPECT_EQ(window->data->rowCount, 5);
  clipboard.SetRefuseOpen(false);
  window->data->transferState = 0;
}

}  // namespace

namespace {

TEST_F(MainWindow, DistributionWindowFollowsTheSheetAndItsCommand) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  ASSERT_NE(window->subWin, nullptr);
  EXPECT_TRUE(window->subWin->IsWindow());
  EXPECT_EQ(win::Cp932ToUtf8(window->subWin->GetCaption()), "10 段階評価モード（ 100 点満点）");
  // Ctrl+W's command closes it and opens it again.
  window->SendMessage(win::WM_COMMAND, cmd::kDistribution);
  Settle();
  EXPECT_FALSE(window->subWinShown);
  EXPECT_FALSE(window->subWin->IsWindow());
  window->SendMessage(win::WM_COMMAND, cmd::kDistribution);
  Settle();
  EXPECT_TRUE(window->subWinShown);
  ASSERT_TRUE(window->subWin->IsWindow());
  // Its position reports bring its metrics along.
  window->SendMessage(win::WM_USER, 700, 60);
  EXPECT_EQ(window->subWinX, 700);
  EXPECT_EQ(window->subWinY, 60);
  EXPECT_EQ(window->subWinTextWidth, window->subWin->textWidth);
  EXPECT_EQ(window->subWinLineHeight, window->subWin->lineHeight);
  // A paste makes a new one for the new sheet; a failed one leaves none.
  window->SendMessage(kReadClipboardRequest);
  EXPECT_TRUE(window->subWin->IsWindow());
  clipboard.Put(Sjis("無効\r\n"));
  seam.ExpectMessageBox("　クリップボードに有効なデータがありません。", "読込みミス",
                        win::MB_ICONEXCLAMATION | win::MB_HELP, win::IDOK);
  window->SendMessage(kReadClipboardRequest);
  Settle();
  EXPECT_FALSE(window->subWin->IsWindow());
  EXPECT_TRUE(window->subWinShown);
}

}  // namespace

namespace {

TEST_F(MainWindow, AClosedDistributionWindowStaysClosedAcrossPastes) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  ASSERT_TRUE(window->subWin && window->subWin->IsWindow());
  window->subWin->SendMessage(win::WM_CLOSE);  // its close box
  Settle();
  EXPECT_FALSE(window->subWinShown);
  window->SendMessage(kReadClipboardRequest);
  Settle();
  ASSERT_EQ(window->data->dataPresent, 1);
  EXPECT_FALSE(window->subWin && window->subWin->IsWindow());
  window->SendMessage(win::WM_COMMAND, cmd::kDistribution);
  Settle();
  EXPECT_TRUE(window->subWin && window->subWin->IsWindow());
}

}  // namespace

namespace {

// Dragging with mouse messages on a 640-pixel window (client 632 × 434, so
// B = 434 and the hit band is rows 374 to 392): full mark 100 gives
// s = 6.2 and x(v) = trunc(6.2 v + 10); RawTotalAt(x) = trunc(100 / 620 × (x − 9)).
class BoundaryDrag : public MainWindow {
 protected:
  // Gives the sheet five levels with the given bounds; six values are expected, bound 0 being the
  // lower end at -1.
  void StartWithBounds(std::initializer_list<int> bounds) {
    WriteNormalSettings("", 640.0f);
    clipboard.Put(SingleTestSheet(100, {95, 90, 85, 80, 75, 70, 65, 60, 55, 40}));
    Start();
    ASSERT_EQ(window->data->dataPresent, 1);
    window->data->levelCount = 5;
    std::copy(bounds.begin(), bounds.end(), window->data->upperBound);
    // The bounds were written straight into the record, so the headcounts must be counted again by
    // hand. The repaint after it works out boundaryX, which the tests use to aim the mouse.
    window->data->CountLevels();
    window->Invalidate(true);
    Settle();
  }
  // The default row 384 lies inside the hit band, so a test names a row just when it wants to miss
  // it.
  void Mouse(unsigned message, int x, int y = 384) {
    window->SendMessage(message, win::MK_LBUTTON, win::MakePointParam(x, y));
  }
  std::vector<int> Bounds() const {
    return std::vector<int>(window->data->upperBound, window->data->upperBound + 6);
  }
};

TEST_F(BoundaryDrag, CoincidingBoundariesSplitByTheFirstMove) {
  StartWithBounds({-1, 50, 60, 60, 60, 100});
  EXPECT_EQ(window->boundaryX[2], 382);  // x(60) = trunc(372 + 10)
  Mouse(win::WM_LBUTTONDOWN, 382);
  // Boundaries 2, 3 and 4 share pixel 382. The press takes hold of the whole group, keeping its
  // lowest and highest member until the first move shows which one is meant.
  EXPECT_EQ(window->dragLevel, 2);
  EXPECT_EQ(window->dragTopLevel, 4);
  Mouse(win::WM_MOUSEMOVE, 370);  // left, beyond the 3.1-pixel reach: boundary 2 goes
  EXPECT_EQ(window->dragLevel, 2);
  Mouse(win::WM_LBUTTONUP, 370);  // trunc(100 / 620 × 361) = 58
  EXPECT_EQ(Bounds(), (std::vector<int>{-1, 50, 58, 60, 60, 100}));
  EXPECT_EQ(window->dragLevel, 0);
  EXPECT_TRUE(window->dirty);
  EXPECT_TRUE(window->clipboardChanged);
  EXPECT_EQ(window->data->transferState, 2);
  EXPECT_EQ(window->boundaryX[2], 369);  // x(58) = trunc(359.6 + 10)

  Mouse(win::WM_LBUTTONDOWN, 382);  // now boundary 3 is the bottom of the group
  EXPECT_EQ(window->dragLevel, 3);
  // To the right the highest member has to go: moving boundary 3 would push boundary 4 along with
  // it.
  Mouse(win::WM_MOUSEMOVE, 400);  // right: the top of the group, boundary 4, goes
  EXPECT_EQ(window->dragLevel, 4);
  Mouse(win::WM_LBUTTONUP, 400);  // trunc(100 / 620 × 391) = 63
  EXPECT_EQ(Bounds(), (std::vector<int>{-1, 50, 58, 60, 63, 100}));
}

TEST_F(BoundaryDrag, DroppingPastNeighboursPushesThem) {
  StartWithBounds({-1, 50, 60, 70, 80, 100});
  Mouse(win::WM_LBUTTONDOWN, 320);  // x(50) = 320
  ASSERT_EQ(window->dragLevel, 1);
  Mouse(win::WM_MOUSEMOVE, 500);
  Mouse(win::WM_LBUTTONUP, 500);  // trunc(100 / 620 × 491) = 79
  // 79 passes the bounds at 60 and 70, which are raised to it, and stops short of 80, which stays.
  EXPECT_EQ(Bounds(), (std::vector<int>{-1, 79, 79, 79, 80, 100}));
  // Bounds 1, 2 and 3 are all 79, so no total can fall into level 2 or 3.
  EXPECT_EQ(window->data->headcount[2] + window->data->headcount[3], 0);
  // Only the tick band was redrawn, in its own colours: the 50-point tick at
  // x(50) = 320 black (a full paint draws it blue), the end mark at
  // trunc(640 − 10) = 630 blue (0, 0, 128 in a full paint), and the dropped
  // line red at x(79) = trunc(489.8 + 10) = 499, rows B − 43 up to B − 57.
  QImage surface = win::ClientSurface(window->GetHandle());
  EXPECT_EQ(surface.pixel(320, 384), qRgb(0, 0, 0));
  EXPECT_EQ(surface.pixel(630, 384), qRgb(0, 0, 255));
  // Rows 391 and 377 are B − 43 and B − 57 for B = 434, the two ends of the line; row 376 is the
  // first one above it.
  EXPECT_EQ(surface.pixel(499, 391), qRgb(255, 0, 0));
  EXPECT_EQ(surface.pixel(499, 377), qRgb(255, 0, 0));
  EXPECT_NE(surface.pixel(499, 376), qRgb(255, 0, 0));

  Mouse(win::WM_LBUTTONDOWN, window->boundaryX[4]);
  ASSERT_EQ(window->dragLevel, 4);
  Mouse(win::WM_MOUSEMOVE, 6);
  Mouse(win::WM_LBUTTONUP, 6);  // left of the axis start: −1, and everything below it
  EXPECT_EQ(Bounds(), (std::vector<int>{-1, -1, -1, -1, -1, 100}));
  // The formula would give trunc(−6.2 + 10) = 3, so a bound of −1 has a place of its own at 5.
  EXPECT_EQ(window->boundaryX[4], 5);
  // Bounds 1 to 4 all stand at −1, which leaves the four lowest levels without a possible total.
  EXPECT_EQ(window->emptyLowLevels, 4);
}

TEST_F(BoundaryDrag, APressAwayFromTheLinesStartsNothing) {
  StartWithBounds({-1, 50, 60, 70, 80, 100});
  Mouse(win::WM_LBUTTONDOWN, 320, 360);  // above the hit band
  // 6 pixels from the line, while the reach is 3.1, half of the 6.2 pixels that one point takes.
  Mouse(win::WM_LBUTTONDOWN, 326);       // beyond the reach of x(50) = 320
  EXPECT_EQ(window->dragLevel, 0);
  // A release without a drag must leave the bounds and the edited mark alone.
  Mouse(win::WM_LBUTTONUP, 326);
  EXPECT_EQ(Bounds(), (std::vector<int>{-1, 50, 60, 70, 80, 100}));
  EXPECT_FALSE(window->dirty);
}

TEST_F(BoundaryDrag, ADropInPlaceAtOnePixelPerPointRaisesTheBound) {
  // Full mark 620 at W = 640: s = 1, x(v) = v + 10, RawTotalAt(x(v)) = v + 1.
  WriteNormalSettings("", 640.0f);
  // The full marks add up to 310 + 310 = 620, and (640 − 20) / 620 makes exactly one pixel per
  // point.
  clipboard.Put(Sjis("a\tb\r\n310\t310\r\n300\t300\r\n100\t100\r\n"));
  Start();
  ASSERT_EQ(window->data->dataPresent, 1);
  window->data->levelCount = 5;
  const int bounds[] = {-1, 100, 200, 300, 400, 620};
  std::copy(std::begin(bounds), std::end(bounds), window->data->upperBound);
  // The new bounds need a repaint before the press, since the hit test goes by the line positions
  // worked out in it.
  window->Invalidate(true);
  Settle();
  ASSERT_EQ(window->boundaryX[2], 210);
  Mouse(win::WM_LBUTTONDOWN, 210);
  ASSERT_EQ(window->dragLevel, 2);
  // Released without a move, the drop still reads its value from the pixel: 210 − 9 = 201, one
  // more than the bound of 200.
  Mouse(win::WM_LBUTTONUP, 210);
  EXPECT_EQ(window->data->upperBound[2], 201);
  EXPECT_EQ(window->boundaryX[2], 211);
}

TEST_F(BoundaryDrag, TheDistributionWindowShowsTheTentativeValue) {
  StartWithBounds({-1, 50, 60, 70, 80, 100});
  ASSERT_TRUE(window->subWin && window->subWin->IsWindow());
  Mouse(win::WM_LBUTTONDOWN, 320);
  Mouse(win::WM_MOUSEMOVE, 360);  // trunc(100 / 620 × 351) = 56
  // During the drag the tentative bound goes to the distribution window's own copy, so giving the
  // drag up needs no repair of the record.
  EXPECT_EQ(window->subWin->upperBound[1], 56);
  EXPECT_EQ(window->data->upperBound[1], 50);  // the record moves only at the drop
  Mouse(win::WM_LBUTTONUP, 360);
  EXPECT_EQ(window->subWin->upperBound[1], 56);
  // After the drop both windows must agree, so the counts shown have to be those counted for the
  // new bound.
  EXPECT_EQ(window->subWin->counts[1], window->data->headcount[1]);
}

TEST_F(BoundaryDrag, ADropInThePrintImageViewRepaintsTheWholeWindow) {
  StartWithBounds({-1, 50, 60, 70, 80, 100});
  window->SendMessage(win::WM_COMMAND, cmd::kView);
  Settle();
  Mouse(win::WM_LBUTTONDOWN, 320);
  Mouse(win::WM_MOUSEMOVE, 500);
  Mouse(win::WM_LBUTTONUP, 500);
  Settle();
  // No tick band in the standard view's background colour; the old line at
  // x(50) = 320 is gone and the new one at x(79) = 499 is drawn.
  QImage surface = win::ClientSurface(window->GetHandle());
  // A white pixel at the left edge in the tick band's rows shows that this view was painted as a
  // whole, not patched with the band.
  EXPECT_EQ(surface.pixel(2, 384), qRgb(255, 255, 255));
  EXPECT_NE(surface.pixel(320, 380), qRgb(255, 0, 0));
  EXPECT_EQ(surface.pixel(499, 380), qRgb(255, 0, 0));
}

TEST_F(BoundaryDrag, AModalBoxEndsADragAsIfItHadNeverBegun) {
  StartWithBounds({-1, 50, 60, 70, 80, 100});
  Mouse(win::WM_LBUTTONDOWN, 320);
  Mouse(win::WM_MOUSEMOVE, 360);
  ASSERT_EQ(window->subWin->upperBound[1], 56);
  win::TRect confined;
  // While a drag runs the cursor is confined. This check makes sure of it, so that the release of
  // the cursor below means something.
  ASSERT_TRUE(win::GetClipCursor(confined));
  QDialog box;
  box.setModal(true);
  // Showing the modal box is enough to end the drag; no mouse release has been sent yet.
  box.show();
  EXPECT_FALSE(win::GetClipCursor(confined));
  EXPECT_EQ(window->dragLevel, 0);
  EXPECT_EQ(window->subWin->upperBound[1], 50) << "the tentative value is given up";
  box.close();
  // The late release finds no drag running, so the value under the cursor is not taken over.
  Mouse(win::WM_LBUTTONUP, 360);
  EXPECT_EQ(Bounds(), (std::vector<int>{-1, 50, 60, 70, 80, 100}));
  EXPECT_FALSE(window->dirty);
}

}  // namespace

namespace {

// The graph's pop-up menu, read while it is open and dismissed.
TEST_F(MainWindow, GraphPopupMenuNamesTheViewAndTheDistributionWindow) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  QStringList shown;
  QTimer reader;
  // The menu is read from a timer because the right-click message does not return until the menu
  // has been closed.
  QObject::connect(&reader, &QTimer::timeout, [&] {
    QWidget* popup = QApplication::activePopupWidget();
    // The menu may not be open at the first tick; the timer then simply tries again.
    if (!popup) return;
    for (QAction* action : popup->actions()) shown << action->text();
    // The texts are collected before the menu is closed, and closing it lets the waiting
    // SendMessage return.
    popup->close();
    reader.stop();
  });
  reader.start(10);
  window->SendMessage(win::WM_RBUTTONDOWN, 0, win::MakePointParam(100, 100));
  // The empty string is the separator, an action without text.
  EXPECT_EQ(shown, (QStringList{QStringLiteral("印刷イメージ表示(&P)"),
                                QStringLiteral("人数分布ウィンドウを閉じる(&W)"), QString(),
                                QStringLiteral("ヘルプ(&H)")}));
}

}  // namespace
