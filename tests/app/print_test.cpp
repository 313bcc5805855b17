// Printing the graph: the printout's page at the design's scale, the
// print-image layout printed from either view, Ctrl+P without and the menu
// item with the print dialog, a cancelled job and the page set-up.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "app/window_printout.h"
#include "main_window_fixture.h"
#include "pdf_file.h"
#include "platform/api/accelerators.h"
#include "platform/api/dc.h"
#include "platform/api/print_dc.h"
#include "platform/api/printer.h"
#include "platform/qt/dc_device.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"

namespace {

constexpr const char* kTitle = "ノクサ for Win32 Version 3.11a";
constexpr unsigned long kNoRange = win::PD_NOPAGENUMS | win::PD_NOSELECTION;
const TScriptedModalSeam::TFilter kPdfFilter = {{"PDF ファイル(*.pdf)", "*.pdf"}};
// The two-class sheet's first title line and the fixture's day.
constexpr const char* kPdfName = "二学期 成績_2027-01-05.pdf";

// The smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0xffffff) != 0xffffff) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0xffffff) == (colour & 0xffffff)) return true;
    }
  }
  return false;
}

class Printing : public MainWindow {
 protected:
  void SetUp() override {
    localTime = [] {
      std::tm day{};
      day.tm_year = 2027 - 1900;
      day.tm_mon = 0;
      day.tm_mday = 5;
      return day;
    };
    StartWithTwoClassSheet(640.0f);
  }

  std::string PdfPath() const { return Folder() + "graph.pdf"; }

  // What the print-image view shows on the screen, painted afresh.
  QImage ScreenPrintImage() {
    window->SendMessage(win::WM_COMMAND, cmd::kView);
    Settle();
    QImage screen = win::ClientSurface(window->GetHandle()).copy();
    window->SendMessage(win::WM_COMMAND, cmd::kView);
    Settle();
    return screen;
  }

  // Draws a mark straight on the screen surface; a repaint would wipe it.
  void MarkScreen() {
    win::TClientDC dc(*window);
    dc.FillRect(win::TRect(1, 1, 3, 3), win::TColor(0, 255, 0));
  }
  bool ScreenMarked() const {
    return win::ClientSurface(window->GetHandle()).pixel(1, 1) == qRgb(0, 255, 0);
  }
};

TEST_F(Printing, TheClientAreaIsStretchedOntoThePageLessAStripOfTwoPercent) {
  ASSERT_EQ(Client().Size(), (win::TSize{632, 434}));
  const QImage screen = ScreenPrintImage();
  win::TPrintDC dc({3300, 2400}, 300);
  TWindowPrintout printout(win::Utf8ToCp932(kTitle), window.get());
  printout.SetPrintParams(&dc, dc.GetPageSize());
  win::TRect rect({0, 0}, dc.GetPageSize());
  printout.PrintPage(1, rect, 0);
  const QImage& page = *dc.Device().Image();

  // Window extent 644 × 442 on the viewport 3300 × 2400: logical (x, y) is
  // device (x × 3300 / 644, y × 2400 / 442). A one-pixel pen becomes five
  // device pixels wide, centred there, hence the tolerance of half of it.
  const auto deviceX = [](double x) { return x * 3300.0 / 644; };
  const auto deviceY = [](double y) { return y * 2400.0 / 442; };
  // Row 100 of the screen ends at the average's vertical line.
  const int screenLine = Ink(screen.copy(0, 100, 632, 1)).right();
  const QRect pageRow = Ink(page.copy(0, std::lround(deviceY(100.5)), 3300, 1));
  EXPECT_NEAR(pageRow.right() - 2, deviceX(screenLine), 3);
  // Column 200 of the screen ends at the bottom of the axis' ticks.
  const int screenTickEnd = Ink(screen.copy(200, 0, 1, 434)).bottom();
  const QRect pageColumn = Ink(page.copy(std::lround(deviceX(200.5)), 0, 1, 2400));
  EXPECT_NEAR(pageColumn.bottom() - 2, deviceY(screenTickEnd), 3);
  // The whole client area ends at 3300 × 632 / 644 ≈ 3238 and
  // 2400 × 434 / 442 ≈ 2356: the lowest line, the title, ends above the
  // blank strip at the bottom.
  const QRect pageInk = Ink(page);
  EXPECT_LE(pageInk.bottom(), 2356);
  EXPECT_GT(pageInk.bottom(), 2300);
  EXPECT_EQ(Ink(page.copy(0, 2357, 3300, 43)), QRect());

  // The mapping is given back as it was, and the view with it.
  EXPECT_EQ(dc.GetMapMode(), win::MM_TEXT);
  EXPECT_EQ(dc.SetWindowExt({1, 1}), (win::TSize{1, 1}));
  EXPECT_EQ(dc.SetViewportExt({1, 1}), (win::TSize{1, 1}));
  EXPECT_FALSE(window->printImage);
}

TEST_F(Printing, GetDialogInfoReportsNoPages) {
  TWindowPrintout printout(win::Utf8ToCp932(kTitle), window.get());
  int minPage = -1, maxPage = -1, selFrom = -1, selTo = -1;
  printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
  EXPECT_EQ(minPage, 0);
  EXPECT_EQ(maxPage, 0);
  EXPECT_EQ(selFrom, 0);
  EXPECT_EQ(selTo, 0);
  EXPECT_EQ(printout.GetTitle(), win::Utf8ToCp932(kTitle));
  EXPECT_TRUE(printout.HasPage(1));
  EXPECT_FALSE(printout.HasPage(2));
}

// Ctrl+P is 116: no print dialog, only the PDF file there being no printer.
TEST_F(Printing, CtrlPPrintsTheStandardViewInThePrintImageLayoutAtOnce) {
  ASSERT_FALSE(window->printer->HasPrinter()) << "a printer is set up";
  MarkScreen();
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, kPdfName, PdfPath());
  win::SetAccelerators(*window, MainAccelerators());
  QWidget* widget = ToWidget(window->GetHandle());
  QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_P, Qt::ControlModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
  Settle();

  EXPECT_FALSE(window->printImage);
  EXPECT_TRUE(ScreenMarked()) << "the screen was repainted";
  EXPECT_EQ(window->printer->GetError(), 0);
  const QString pdf = QString::fromStdString(PdfPath());
  const std::optional<TPdfInfo> info = ReadPdfInfo(pdf);
  ASSERT_TRUE(info) << "no PDF file";
  EXPECT_EQ(info->pages, 1);
  // The landscape set-up of the settings file.
  EXPECT_TRUE(info->pageSize.startsWith(QStringLiteral("842 x 595")))
      << info->pageSize.toStdString();
  // The print-image layout: no background picture, whose colour fills the
  // standard view's top.
  const QImage page = FirstPdfImage(pdf);
  ASSERT_FALSE(page.isNull());
  EXPECT_FALSE(HasColour(page, qRgb(255, 255, 210)));
  EXPECT_TRUE(HasColour(win::ClientSurface(window->GetHandle()), qRgb(255, 255, 210)));
}

TEST_F(Printing, TheMenuItemAsksWithThePrintDialogFirstAndItsCancelPrintsNothing) {
  MarkScreen();
  seam.ExpectPrintDialog(kNoRange, std::nullopt);
  window->SendMessage(win::WM_COMMAND, cmd::kPrintGraph);
  Settle();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PdfPath())));
  EXPECT_TRUE(ScreenMarked());
  EXPECT_EQ(window->printer->GetError(), 0);
}

TEST_F(Printing, TheMenuItemPrintsWhereThePrintDialogSays) {
  seam.ExpectPrintDialog(kNoRange, TScriptedModalSeam::TPrintChoice{
                                       win::DMPAPER_A4, win::DMORIENT_PORTRAIT, PdfPath()});
  window->SendMessage(win::WM_COMMAND, cmd::kPrintGraph);
  Settle();
  const std::optional<TPdfInfo> info = ReadPdfInfo(QString::fromStdString(PdfPath()));
  ASSERT_TRUE(info) << "no PDF file";
  EXPECT_EQ(info->pages, 1);
  EXPECT_TRUE(info->pageSize.startsWith(QStringLiteral("595 x 842")))
      << info->pageSize.toStdString();
}

// The level file in use names the PDF before the sheet's title line does.
TEST_F(Printing, TheLevelFileInUseNamesThePdf) {
  SetLevelFile(*window, Folder() + "二学期_1年数学.nks");
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "二学期_1年数学_2027-01-05.pdf", std::nullopt);
  window->SendMessage(win::WM_COMMAND, cmd::kPrintAtOnce);
  Settle();
  EXPECT_EQ(window->printer->GetError(), 0);
}

TEST_F(Printing, CancelInThePrintingDialogEndsTheJobWithTheMessage) {
  // The printing dialog is up while the job runs its events.
  std::function<void()> pressCancel = [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || top->windowTitle() != QStringLiteral("印刷中")) continue;
      for (QPushButton* button : top->findChildren<QPushButton*>()) button->click();
      return;
    }
    QTimer::singleShot(0, pressCancel);
  };
  QTimer::singleShot(0, pressCancel);
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, kPdfName, PdfPath())
      .ExpectMessageBox(std::string("'") + kTitle + "' は印刷されません。\n印刷はｷｬﾝｾﾙされました。",
                        "印刷ｴﾗｰ", win::MB_ICONSTOP, win::IDOK);
  window->SendMessage(win::WM_COMMAND, cmd::kPrintAtOnce);
  Settle();
  EXPECT_EQ(window->printer->GetError(), win::SP_APPABORT);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PdfPath())));
  EXPECT_FALSE(window->printImage);
}

TEST_F(Printing, PageSetUpChoiceGoesIntoTheSettingsFileAndCancelKeepsIt) {
  seam.ExpectPrintDialog(
          win::PD_PRINTSETUP | win::PD_NOPAGENUMS,
          TScriptedModalSeam::TPrintChoice{win::DMPAPER_B5, win::DMORIENT_PORTRAIT, ""})
      .ExpectPrintDialog(0x48, std::nullopt);
  window->SendMessage(win::WM_COMMAND, cmd::kPageSetup);
  EXPECT_EQ(window->printer->GetPaperSize(), win::DMPAPER_B5);
  EXPECT_EQ(window->printer->GetOrientation(), win::DMORIENT_PORTRAIT);
  window->SendMessage(win::WM_COMMAND, cmd::kPageSetup);
  EXPECT_EQ(window->printer->GetPaperSize(), win::DMPAPER_B5);
  EXPECT_EQ(window->printer->GetOrientation(), win::DMORIENT_PORTRAIT);
  seam.ExpectMessageBox("　データを転送しますか?", "ノクサの終了", kQuestion, win::IDNO);
  End();
  const std::optional<std::string> bytes = ReadWholeFile(SettingsPath());
  ASSERT_TRUE(bytes);
  const std::optional<TSettingsValues> values = ParseSettings(*bytes, core_texts::kProgramTitle);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->paperSize, win::DMPAPER_B5);
  EXPECT_EQ(values->orientation, win::DMORIENT_PORTRAIT);
}

}  // namespace
