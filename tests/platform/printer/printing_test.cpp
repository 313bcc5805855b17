// Printing a printout with TPrinter: the print dialog, the PDF file asked
// for without a printer, the job's steps, the printing dialog and its
// Cancel button, and the print error message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "pdf_file.h"
#include "platform/api/dc.h"
#include "platform/api/print_dc.h"
#include "platform/api/printer.h"
#include "platform/api/printout.h"
#include "platform/host/encoding.h"
#include "platform/qt/dc_device.h"
#include "platform/qt/modal/qt_modal_seam.h"
#include "platform/qt/printer/print_dialog_qt.h"
#include "platform/qt/printer/printing_module_loader.h"
#include "support/scripted_modal_seam.h"

namespace {

using Kind = TScriptedModalSeam::TFileDialogKind;

const TScriptedModalSeam::TFilter kPdfFilter = {{"PDF ファイル(*.pdf)", "*.pdf"}};
// The flags a print dialog is expected to get when the printout names no page range. With a range,
// PD_NOSELECTION stands alone.
constexpr unsigned long kNoRange = win::PD_NOPAGENUMS | win::PD_NOSELECTION;

// Records the steps it is taken through and fills its page with a red block
// at its centre.
class TRecordingPrintout : public win::TPrintout {
 public:
  // The page count drives HasPage alone. GetDialogInfo keeps the base's range of one page unless
  // noPages is set, so a test with two pages sets both.
  explicit TRecordingPrintout(int pages = 1) : win::TPrintout("Probe"), pages_(pages) {}

  // Passed on to the base after the note is made, because PrintPage later works with the page size
  // and the DC of this job.
  void SetPrintParams(win::TPrintDC* printDc, win::TSize size) override {
    steps.push_back("SetPrintParams");
    win::TPrintout::SetPrintParams(printDc, size);
  }
  // A range of 0..0 tells Print that there is no page range: it then asks the print dialog for no
  // page numbers and goes on for as long as HasPage says yes.
  void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override {
    win::TPrintout::GetDialogInfo(minPage, maxPage, selFrom, selTo);
    if (noPages) minPage = maxPage = 0;
  }
  void BeginPrinting() override { steps.push_back("BeginPrinting"); }
  void BeginDocument(int start, int end, unsigned) override {
    steps.push_back("BeginDocument " + std::to_string(start) + ".." + std::to_string(end));
  }
  // The question is noted as well as the answer given, so the step list shows how often the job
  // asked and where it stopped.
  bool HasPage(int page) override {
    steps.push_back("HasPage " + std::to_string(page));
    return page <= pages_;
  }
  // Draws the middle half of the page each way. On a page 3400 wide the block runs from 850 to
  // 2549, since the right edge 2550 is left out, and the centre pixel is 1700.
  void PrintPage(int page, win::TRect& rect, unsigned) override {
    steps.push_back("PrintPage " + std::to_string(page));
    printedRect = rect;
    const win::TSize size = GetPageSize();
    dc->FillRect(win::TRect(size.cx / 4, size.cy / 4, size.cx * 3 / 4, size.cy * 3 / 4),
                 win::TColor(255, 0, 0));
    centre = QColor(dc->Device().Image()->pixel(size.cx / 2, size.cy / 2));
    // Runs last, with the page drawn and its "PrintPage" step at the end of the list, so a
    // callback can tell from steps.back() which page it is on.
    if (onPage) onPage();
  }
  void EndDocument() override { steps.push_back("EndDocument"); }
  void EndPrinting() override { steps.push_back("EndPrinting"); }

  bool noPages = false;
  std::vector<std::string> steps;
  win::TRect printedRect;
  QColor centre;
  std::function<void()> onPage;

 private:
  int pages_;
};

// Looks the dialog up by its title among the visible top-level windows. Null means that none is
// up, which is also how a test sees that the job has closed it.
QWidget* PrintingDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle() == QStringLiteral("印刷中")) return widget;
  }
  return nullptr;
}

// Visibility is asked relative to the dialog, so a label counts unless it is hidden within the
// dialog itself. The texts come in the order of findChildren, and the Cancel test compares them in
// that order.
QStringList LabelTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) {
    if (label->isVisibleTo(dialog) && !label->text().isEmpty()) texts << label->text();
  }
  return texts;
}

// Gives each test its own folder, dialog script, printer and printout. The printer has no name, so
// a print without the print dialog takes the route that asks for a PDF file.
class Printing : public testing::Test {
 protected:
  // Builds the path and creates nothing, so it can also name a file in a folder that is not there.
  std::string PdfPath(const char* name = "graph.pdf") const {
    return folder_.filePath(QString::fromUtf8(name)).toStdString();
  }
  static bool Exists(const std::string& path) {
    return QFile::exists(QString::fromStdString(path));
  }

  QTemporaryDir folder_;
  TScriptedModalSeam seam;
  win::TPrinter printer{{}, win::DMPAPER_A4, win::DMORIENT_LANDSCAPE};
  TRecordingPrintout printout;
};

// The calls qualified with the base class go past the recording overrides and test the base's own
// answers. The -1 values show that all four numbers are really written.
TEST(Printout, DefaultsAreOneUnbandedPage) {
  TRecordingPrintout printout;
  int minPage = -1, maxPage = -1, selFrom = -1, selTo = -1;
  printout.win::TPrintout::GetDialogInfo(minPage, maxPage, selFrom, selTo);
  EXPECT_EQ(minPage, 1);
  EXPECT_EQ(maxPage, 1);
  EXPECT_EQ(selFrom, 0);
  EXPECT_EQ(selTo, 0);
  EXPECT_TRUE(printout.win::TPrintout::HasPage(1));
  EXPECT_FALSE(printout.win::TPrintout::HasPage(2));
  EXPECT_FALSE(printout.win::TPrintout::HasPage(0));
  EXPECT_FALSE(printout.WantBanding());
  EXPECT_TRUE(printout.WantForceAllBands());
  EXPECT_EQ(printout.GetTitle(), "Probe");
  EXPECT_EQ(printout.GetPrintDC(), nullptr);
}

TEST(PrintDC, IsAWhitePageAtThePrintersResolution) {
  win::TPrintDC dc({3300, 2400}, 300);
  ASSERT_TRUE(dc.IsValid());
  EXPECT_EQ(dc.GetDeviceCaps(win::HORZRES), 3300);
  EXPECT_EQ(dc.GetDeviceCaps(win::VERTRES), 2400);
  EXPECT_EQ(dc.GetDeviceCaps(win::LOGPIXELSX), 300);
  EXPECT_EQ(dc.GetDeviceCaps(win::LOGPIXELSY), 300);
  EXPECT_EQ(dc.Device().Image()->pixel(3299, 2399), qRgb(255, 255, 255));
  // Under MM_ANISOTROPIC a logical pixel covers its share of the page.
  dc.SetMapMode(win::MM_ANISOTROPIC);
  // A viewport of 3300 x 2400 over a window of 330 x 240 scales by ten. The logical pixel (10, 10)
  // therefore fills the device pixels 100 to 109 each way, and 110 is the first one outside.
  dc.SetViewportExt({3300, 2400});
  dc.SetWindowExt({330, 240});
  dc.FillRect(win::TRect(10, 10, 11, 11), win::TColor(0, 0, 255));
  EXPECT_EQ(dc.Device().Image()->pixel(100, 100), qRgb(0, 0, 255));
  EXPECT_EQ(dc.Device().Image()->pixel(109, 109), qRgb(0, 0, 255));
  EXPECT_EQ(dc.Device().Image()->pixel(110, 110), qRgb(255, 255, 255));
  dc.ClearPage();
  EXPECT_EQ(dc.Device().Image()->pixel(100, 100), qRgb(255, 255, 255));
}

// The base's range of 1..1 leaves PD_NOSELECTION as the one flag. Cancelling comes before the job
// starts, so not even SetPrintParams is reached, and it counts as no error.
TEST_F(Printing, CancellingThePrintDialogPrintsNothingAndSaysNothing) {
  seam.ExpectPrintDialog(win::PD_NOSELECTION, std::nullopt);
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  EXPECT_TRUE(printout.steps.empty());
  EXPECT_EQ(printer.GetError(), 0);
}

// The proposed name is the printout's title with ".pdf" added, as no other name has been set on
// the printer.
TEST_F(Printing, WithoutAPrinterAPdfFileIsAskedForAndCancellingPrintsNothing) {
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "Probe.pdf", std::nullopt);
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_TRUE(printout.steps.empty());
}

// Notes the folder and file the PDF routes propose.
class TProposalSeam : public TScriptedModalSeam {
 public:
  // The script is given no folder to expect, so the folder is noted here before the scripted
  // answer is fetched.
  std::optional<std::string> FileDialog(const win::TFileDialogRequest& request) override {
    fileDialogFolder = request.initialFolder;
    return TScriptedModalSeam::FileDialog(request);
  }
  // Notes the proposal before the script answers, so it is kept even when the answer is a cancel.
  bool PrintDialog(win::HWND owner, win::TPrintDialogData& data) override {
    printDialogFile = data.proposedFile;
    return TScriptedModalSeam::PrintDialog(owner, data);
  }
  std::string fileDialogFolder, printDialogFile;
};

// The name set for the PDF, in the documents folder of the user folders, or
// in the home folder when that folder is not there; both routes alike.
TEST_F(Printing, PdfRoutesProposeTheSetNameInTheDocumentsFolderElseHome) {
  const std::string home = QDir::homePath().toStdString();
  const std::string name = "二学期_1年数学_2027-01-05.pdf";
  printer.SetPdfFileName(name);
  TProposalSeam proposal;
  // The first round runs before user-dirs.dirs is written, so both routes must fall back to the
  // home folder. Both answers are cancels, because the proposals are all that is wanted.
  proposal.ExpectPrintDialog(win::PD_NOSELECTION, std::nullopt)
      .ExpectFileDialog(Kind::kSave, kPdfFilter, name, std::nullopt);
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  // The print dialog gets folder and name as one path, while the file dialog gets the folder apart
  // from the name, which the script checks.
  EXPECT_EQ(proposal.printDialogFile, home + "/" + name);
  EXPECT_EQ(proposal.fileDialogFolder, home);

  const std::string documents = home + "/書類";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(documents)));
  QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
  ASSERT_TRUE(QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME")));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/書類\"\n");
  // Closing writes the buffered line out, so the next print finds it when it looks up the
  // documents folder.
  dirs.close();
  proposal.ExpectPrintDialog(win::PD_NOSELECTION, std::nullopt)
      .ExpectFileDialog(Kind::kSave, kPdfFilter, name, std::nullopt);
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(proposal.printDialogFile, documents + "/" + name);
  EXPECT_EQ(proposal.fileDialogFolder, documents);
  // Taken away again so that the setting does not reach tests that run later with the same
  // configuration folder.
  dirs.remove();
}

TEST_F(Printing, OnePageGoesIntoThePdfFileInTheJobsOrder) {
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "Probe.pdf", PdfPath());
  ASSERT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printer.GetError(), 0);
  // The range is 1..1, so HasPage is asked for page 1 and not for a page 2 beyond the end.
  const std::vector<std::string> expected = {
      "SetPrintParams", "BeginPrinting", "BeginDocument 1..1", "HasPage 1",
      "PrintPage 1",    "EndDocument",   "EndPrinting"};
  EXPECT_EQ(printout.steps, expected);
  // A4 landscape at 300 dpi, less the printer's margins; the rectangle of
  // the page is the whole page image.
  const win::TSize page = printout.GetPageSize();
  // The long side of A4 is 297 mm, and 297 / 25.4 x 300 is about 3508 pixels. The margins may take
  // some of that away, but the width must stay above 3300.
  EXPECT_GT(page.cx, page.cy);
  EXPECT_LE(page.cx, 3508);
  EXPECT_GT(page.cx, 3300);
  EXPECT_EQ(printout.printedRect, win::TRect({0, 0}, page));
  EXPECT_EQ(printout.centre, QColor(255, 0, 0));

  QFile file(QString::fromStdString(PdfPath()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
  const std::optional<TPdfInfo> info = ReadPdfInfo(file.fileName());
  // The checks so far need no outside tool. Those below read the PDF back and are skipped where
  // that is not possible.
  if (!info) GTEST_SKIP() << "pdfinfo cannot read the file";
  EXPECT_EQ(info->pages, 1);
  // The PDF page is the whole sheet in points, 297 / 25.4 x 72 being about 842, although the page
  // image is smaller by the margins.
  EXPECT_TRUE(info->pageSize.startsWith(QStringLiteral("842 x 595")))
      << info->pageSize.toStdString();
  // The page image is in the file pixel for pixel.
  const QImage image = FirstPdfImage(file.fileName());
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(page.cx, page.cy));
  // Pixels on both sides of the block's edges are compared: the one at a quarter is red and its
  // left neighbour white, the last before three quarters is red and the next white. An image that
  // was scaled or smoothed on its way into the file would blur these edges.
  EXPECT_EQ(image.pixel(page.cx / 4, page.cy / 4), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(page.cx / 4 - 1, page.cy / 4), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(page.cx * 3 / 4 - 1, page.cy * 3 / 4 - 1), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(page.cx * 3 / 4, page.cy * 3 / 4 - 1), qRgb(255, 255, 255));
}

// Without a range the end is the largest int, so HasPage alone stops the job. For two pages it is
// asked three times, and the "no" for page 3 leads on to EndDocument.
TEST_F(Printing, APrintoutWithoutAPageRangePrintsWhileItHasPages) {
  TRecordingPrintout twoPages(2);
  twoPages.noPages = true;
  seam.ExpectPrintDialog(kNoRange, TScriptedModalSeam::TPrintChoice{
                                       win::DMPAPER_A4, win::DMORIENT_PORTRAIT, PdfPath()});
  ASSERT_TRUE(printer.Print(nullptr, twoPages, true));
  const std::vector<std::string> expected = {
      "SetPrintParams", "BeginPrinting", "BeginDocument 1..2147483647",
      "HasPage 1",      "PrintPage 1",   "HasPage 2",
      "PrintPage 2",    "HasPage 3",     "EndDocument",
      "EndPrinting"};
  EXPECT_EQ(twoPages.steps, expected);
  // The file chosen in the print dialog is for that job only.
  EXPECT_EQ(printer.GetSetup().outputFile, "");
  // The fixture starts in landscape, so portrait shows that the paper choices of the dialog stay
  // in the set-up, unlike the file.
  EXPECT_EQ(printer.GetOrientation(), win::DMORIENT_PORTRAIT);
  const std::optional<TPdfInfo> info = ReadPdfInfo(QString::fromStdString(PdfPath()));
  if (!info) GTEST_SKIP() << "pdfinfo cannot read the file";
  EXPECT_EQ(info->pages, 2);
}

TEST_F(Printing, ThePrintingDialogNamesTheJobAndItsCancelEndsIt) {
  QStringList shown;
  // Runs from inside PrintPage, while the printing dialog is up. A failed assertion here leaves
  // the callback and not the test, so the job still goes on to its end.
  printout.onPage = [&] {
    QWidget* dialog = PrintingDialog();
    ASSERT_NE(dialog, nullptr);
    shown = LabelTexts(dialog);
    // The click is a posted command: the job sees it once events have run.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("ｷｬﾝｾﾙ")) button->click();
    }
  };
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "Probe.pdf", PdfPath())
      .ExpectMessageBox("'Probe' は印刷されません。\n印刷はｷｬﾝｾﾙされました。", "印刷ｴﾗｰ",
                        win::MB_ICONSTOP, win::IDOK);
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printer.GetError(), win::SP_APPABORT);
  const QStringList expectedLines = {
      QStringLiteral("'Probe'"), QStringLiteral("を"),
      QStringLiteral("PDF (") + QString::fromStdString(PdfPath()) + ")",
      QStringLiteral("で印刷中")};
  // Without a printer, the line that says where the job goes shows "PDF" and the chosen path.
  EXPECT_EQ(shown, expectedLines);
  EXPECT_FALSE(Exists(PdfPath()));
  // A cancelled job still has to reach EndPrinting, so a printout can rely on it to undo what
  // BeginPrinting set up.
  EXPECT_EQ(printout.steps.back(), "EndPrinting");
  EXPECT_EQ(PrintingDialog(), nullptr);
}

// The parent folder does not exist, so the file cannot be created at all. That must be told apart
// from a disk that fills up during writing.
TEST_F(Printing, AFileThatCannotBeWrittenGivesTheGeneralError) {
  const std::string path = PdfPath("no-such-folder/graph.pdf");
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "Probe.pdf", path)
      .ExpectMessageBox("'Probe' は印刷されません。\n印刷中にｴﾗｰが発生しました。", "印刷ｴﾗｰ",
                        win::MB_ICONSTOP, win::IDOK);
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printer.GetError(), win::SP_ERROR);
  EXPECT_FALSE(Exists(path));
}

// /dev/full can be opened, but writes to it fail for want of space, which brings about the
// full-disk case without filling a disk.
TEST_F(Printing, AFileThatCouldNotBeWrittenWhollyIsAFullDisk) {
  const std::string full = "/dev/full";
  if (!Exists(full)) GTEST_SKIP() << "no /dev/full to write to";
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "Probe.pdf", full)
      .ExpectMessageBox("'Probe' は印刷されません。\nﾃﾞｨｽｸ容量が不足しています。", "印刷ｴﾗｰ",
                        win::MB_ICONSTOP, win::IDOK);
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printer.GetError(), win::SP_OUTOFDISK);
  EXPECT_TRUE(Exists(full)) << "a device is never removed";
}

// A short write counts as failure. The file object closes on return, so the bytes are out before
// the caller starts a job on the same path.
bool PutFile(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker text instead of no bytes, so a failed comparison
// tells a missing file from an empty one.
QByteArray FileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Hidden entries are listed too, so that a temporary file left beside the PDF shows up whatever
// its name.
QStringList FolderNames(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The cancel comes on the second page, when one page has already been through the job. The old
// bytes must still be there, and the folder must hold nothing but that file.
TEST_F(Printing, AJobThatFailsLeavesAnExistingFileWhole) {
  ASSERT_TRUE(PutFile(PdfPath(), "an older graph"));
  TRecordingPrintout twoPages(2);
  twoPages.noPages = true;
  twoPages.onPage = [&] {
    // PrintPage notes its step before it calls this, so the last step names the current page and
    // page 1 passes without a click.
    if (twoPages.steps.back() != "PrintPage 2") return;
    for (QPushButton* button : PrintingDialog()->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("ｷｬﾝｾﾙ")) button->click();
    }
  };
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "Probe.pdf", PdfPath())
      .ExpectMessageBox("'Probe' は印刷されません。\n印刷はｷｬﾝｾﾙされました。", "印刷ｴﾗｰ",
                        win::MB_ICONSTOP, win::IDOK);
  EXPECT_FALSE(printer.Print(nullptr, twoPages, false));
  EXPECT_EQ(printer.GetError(), win::SP_APPABORT);
  EXPECT_EQ(FileBytes(PdfPath()), "an older graph");
  EXPECT_EQ(FolderNames(folder_), QStringList{QStringLiteral("graph.pdf")});
}

TEST_F(Printing, AFinishedJobReplacesAnExistingFileAndKeepsItsMode) {
  ASSERT_TRUE(PutFile(PdfPath(), "an older graph"));
  // Mode 0640 is set by hand because a newly created file would usually get another one, so a
  // replacement that does not carry the mode over is noticed.
  ASSERT_EQ(chmod(PdfPath().c_str(), 0640), 0);
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "Probe.pdf", PdfPath());
  ASSERT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_TRUE(FileBytes(PdfPath()).startsWith("%PDF-"));
  struct stat info {};
  ASSERT_EQ(stat(PdfPath().c_str(), &info), 0);
  // The mask drops the file type bits from st_mode and keeps the permission bits together with the
  // set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderNames(folder_), QStringList{QStringLiteral("graph.pdf")});
}

// Paper 26 is about 36 × 48 inches: at 300 dpi its page image would take
// more than half a gigabyte.
TEST_F(Printing, LargePaperIsDrawnAtALowerResolution) {
  win::TPrinter large{{}, 26, win::DMORIENT_LANDSCAPE};
  int dotsPerInch = 0;
  double pixels = 0.0;
  // Both values are read during the page, while the job's print DC is in use.
  printout.onPage = [&] {
    dotsPerInch = printout.GetPrintDC()->GetDeviceCaps(win::LOGPIXELSX);
    pixels = double(printout.GetPageSize().cx) * printout.GetPageSize().cy;
  };
  seam.ExpectFileDialog(Kind::kSave, kPdfFilter, "Probe.pdf", PdfPath());
  ASSERT_TRUE(large.Print(nullptr, printout, false));
  EXPECT_LT(dotsPerInch, 300);
  EXPECT_GT(dotsPerInch, 72);
  // 36 x 48 inches at 300 dpi would be 10800 x 14400, about 155 million pixels. Around 144 dpi
  // gives 5184 x 6912, about 35.8 million, which lies between the two limits. The lower limit
  // keeps the resolution from being cut further than needed.
  EXPECT_LE(pixels, 36e6);
  EXPECT_GT(pixels, 30e6);
}

TEST_F(Printing, PageSetUpKeepsItsChoiceAndCancelKeepsThePrevious) {
  // A reference to the printer's own set-up, so what the dialog stores is at once what the
  // printer's getters return.
  win::TPrintDialog::TData& setup = printer.GetSetup();
  setup.Flags = win::PD_PRINTSETUP | win::PD_NOPAGENUMS;
  // 0x48 is PD_PRINTSETUP (0x40) with PD_NOPAGENUMS (0x08), written as a number so that the values
  // of the constants are checked as well.
  seam.ExpectPrintDialog(
          0x48, TScriptedModalSeam::TPrintChoice{win::DMPAPER_B5, win::DMORIENT_PORTRAIT, ""})
      .ExpectPrintDialog(0x48, std::nullopt);
  EXPECT_EQ(win::TPrintDialog(nullptr, setup).Execute(), win::IDOK);
  EXPECT_EQ(printer.GetPaperSize(), win::DMPAPER_B5);
  EXPECT_EQ(printer.GetOrientation(), win::DMORIENT_PORTRAIT);
  EXPECT_EQ(win::TPrintDialog(nullptr, setup).Execute(), win::IDCANCEL);
  EXPECT_EQ(printer.GetPaperSize(), win::DMPAPER_B5);
  EXPECT_EQ(printer.GetOrientation(), win::DMORIENT_PORTRAIT);
  // A print afterwards sets the flags it needs.
  seam.ExpectPrintDialog(win::PD_NOSELECTION, std::nullopt);
  // The result is of no interest. The check is the script's expected flags, which no longer hold
  // PD_PRINTSETUP although the page set-up left it there.
  printer.Print(nullptr, printout, true);
}

TEST(QtPrintDialog, OffersAPageRangeOnlyWhenThePrintoutHasOne) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  win::TPrintDialogData data;
  data.Flags = kNoRange;
  win::SetUpPrintDialog(dialog, data);
  EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
  EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
  EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintToFile));

  // The same dialog is set up a second time, so the page range must also come back after it was
  // switched off.
  data.Flags = win::PD_NOSELECTION;
  data.MinPage = 1;
  data.MaxPage = 3;
  win::SetUpPrintDialog(dialog, data);
  EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
  EXPECT_EQ(dialog.minPage(), 1);
  EXPECT_EQ(dialog.maxPage(), 3);
}

}  // namespace

namespace {

// Accepts the modal dialog that is up, once it is, after `choose` has
// worked on it.
void AcceptTheDialogWhenShown(std::function<void(QWidget&)> choose = {}) {
  // Has to be called before the dialog opens, since exec() blocks the caller: the timer fires
  // inside the dialog's own event loop. If no modal dialog is up yet, it arms itself again. The
  // callback is held by copy, because the function has returned by then.
  QTimer::singleShot(0, [choose] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (choose) choose(*dialog);
      dialog->accept();
    } else {
      AcceptTheDialogWhenShown(choose);
    }
  });
}

// Qt's page set-up dialog works on the PDF printer too (it says it cannot,
// on standard error, and does).
TEST(QtPrintDialog, PageSetUpOnThePdfPrinterGivesBackTheChosenPaper) {
  win::TPrintDialogData data;
  data.Flags = win::PD_PRINTSETUP | win::PD_NOPAGENUMS;
  data.paperSize = win::DMPAPER_B5;
  data.orientation = win::DMORIENT_LANDSCAPE;
  bool chosen = false;
  AcceptTheDialogWhenShown([&chosen](QWidget& dialog) {
    // The combo box is found by the object name Qt gives it. If it is missing, chosen stays false
    // and the test says so after the dialog has closed.
    auto* sizes = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    if (!sizes) return;
    const int letter = sizes->findText(QStringLiteral("Letter"), Qt::MatchStartsWith);
    sizes->setCurrentIndex(letter);
    // The search accepts anything that begins with "Letter". The slash after the name makes sure
    // that plain Letter was picked and not a longer name.
    chosen = letter >= 0 && sizes->currentText().startsWith(QStringLiteral("Letter /"));
  });
  ASSERT_TRUE(win::RunPrintDialog(nullptr, data));
  ASSERT_TRUE(chosen) << "no page size to choose";
  EXPECT_EQ(data.paperSize, win::DMPAPER_LETTER);
  // Changing the paper must leave the landscape given beforehand alone.
  EXPECT_EQ(data.orientation, win::DMORIENT_LANDSCAPE);
  EXPECT_EQ(data.printerName, "");
}

TEST(QtPrintDialog, PrintingToAFileNamesTheFileForTheJob) {
  QTemporaryDir folder;
  win::TPrintDialogData data;
  data.Flags = kNoRange;
  // The file is set beforehand and the dialog accepted as it stands, so the same path must come
  // back together with the default paper.
  data.outputFile = folder.filePath(QStringLiteral("chosen.pdf")).toStdString();
  AcceptTheDialogWhenShown();
  ASSERT_TRUE(win::RunPrintDialog(nullptr, data));
  EXPECT_EQ(data.outputFile, folder.filePath(QStringLiteral("chosen.pdf")).toStdString());
  EXPECT_EQ(data.paperSize, win::DMPAPER_A4);
}

// Qt's dialog, printing to a file, offers the proposed file, not its own
// print.pdf; a file already chosen stays.
TEST(QtPrintDialog, PrintingToAFileOffersTheProposedFile) {
  QTemporaryDir folder;
  win::TPrintDialogData data;
  data.Flags = kNoRange;
  data.proposedFile = folder.filePath(QStringLiteral("二学期_2027-01-05.pdf")).toStdString();
  QString offered;
  // The field is read before the dialog is accepted, so it holds what the user would see on
  // opening it. The Japanese name also tests the conversion between UTF-8 and QString in both
  // directions.
  AcceptTheDialogWhenShown([&offered](QWidget& dialog) {
    if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
      offered = edit->text();
  });
  ASSERT_TRUE(win::RunPrintDialog(nullptr, data));
  EXPECT_EQ(offered.toStdString(), data.proposedFile);
}

// The dialog the user sees: Qt's own enables its "Pages from … to …" choice
// without the page-range option, and its choices again as its printer
// changes. (Its page list is for CUPS printers only.)
TEST(QtPrintDialog, TheShownDialogOffersNoChoiceOfPagesWithoutAPageRange) {
  // Each case lists the buttons to look at and whether they may be chosen. The one with a range
  // leaves out pagesRadioButton, which is not for this PDF printer.
  struct TCase {
    const char* name;
    unsigned long flags;
    std::vector<const char*> choices;
    bool choosable;
  };
  for (const TCase& c : {TCase{"NoRange", kNoRange, {"printRange", "pagesRadioButton"}, false},
                         TCase{"ARange", win::PD_NOSELECTION, {"printRange"}, true}}) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    win::TPrintDialogData data;
    data.Flags = c.flags;
    // A range of a single page is still a range, so the choice has to stay open in the second
    // case.
    data.MinPage = data.MaxPage = 1;
    win::SetUpPrintDialog(dialog, data);
    bool checked = false;
    AcceptTheDialogWhenShown([&](QWidget& shown) {
      for (const char* name : c.choices) {
        auto* choice = shown.findChild<QRadioButton*>(QString::fromLatin1(name));
        ASSERT_NE(choice, nullptr) << name;
        // Enabling the button from outside must not last: the set-up has to disable it again
        // before the next line looks.
        if (!c.choosable) choice->setEnabled(true);  // as a printer change does
        EXPECT_EQ(choice->isEnabled(), c.choosable) << c.name << ": " << name;
      }
      auto* all = shown.findChild<QRadioButton*>(QStringLiteral("printAll"));
      ASSERT_NE(all, nullptr);
      EXPECT_TRUE(all->isEnabled() && all->isChecked()) << c.name;
      // Reached when no assertion above has failed. Those leave just this callback, so the flag is
      // what tells the test that the buttons were really looked at.
      checked = true;
    });
    dialog.exec();
    EXPECT_TRUE(checked) << c.name;
  }
}

// The real seam's dialogs come with the printing module: without it the
// page set-up says the general print error and leaves the set-up as it was.
TEST(QtPrintDialog, WithoutThePrintingModulePageSetUpSaysTheGeneralError) {
  // Kept so that the folder can be put back: the part before the last slash is the folder, as
  // "/build/module.so" gives "/build".
  const std::string built = win::PrintingModulePath();
  QTemporaryDir empty;
  win::SetPrintingModuleFolder(empty.path().toStdString());
  win::TPrintDialogData data;
  data.Flags = win::PD_PRINTSETUP | win::PD_NOPAGENUMS;
  data.paperSize = win::DMPAPER_B5;
  data.orientation = win::DMORIENT_LANDSCAPE;
  QString caption, text;
  // The window that comes up here is expected to be a message box and not a print dialog. With
  // another kind of dialog, caption and text stay empty and the comparisons below fail.
  AcceptTheDialogWhenShown([&](QWidget& shown) {
    auto* box = qobject_cast<QMessageBox*>(&shown);
    if (!box) return;
    caption = box->windowTitle();
    text = box->text();
    if (!box->buttons().isEmpty()) box->buttons().front()->click();
  });
  const bool chosen = win::TQtModalSeam().PrintDialog(nullptr, data);
  // Restored as soon as the call is over, so that later tests find the printing module again.
  win::SetPrintingModuleFolder(built.substr(0, built.rfind('/')));
  EXPECT_FALSE(chosen);
  EXPECT_EQ(caption, QStringLiteral("印刷ｴﾗｰ"));
  EXPECT_EQ(text, QStringLiteral("印刷中にｴﾗｰが発生しました。"));
  EXPECT_EQ(data.paperSize, win::DMPAPER_B5);
  EXPECT_EQ(data.orientation, win::DMORIENT_LANDSCAPE);
}

}  // namespace
