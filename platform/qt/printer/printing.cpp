// TPrinter::Print: the print dialog, the printing dialog and the job on the
// printing module's QPrinter. Each page is drawn into the printer device
// context's page image first and put on the QPrinter after; the QPrinter's
// document begins only with the first finished page, so a job cancelled
// before it leaves nothing behind, neither a half PDF file nor a job in the
// print queue. A PDF file is written beside the old one and takes its place
// only when it is whole.
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/api/modal.h"
#include "platform/api/print_dc.h"
#include "platform/api/printer.h"
#include "platform/api/printer_abort_dialog.h"
#include "platform/api/printout.h"
#include "platform/api/window.h"
#include "platform/files/file_replacement.h"
#include "platform/host/encoding.h"
#include "platform/ports/regular_file_reader.h"
#include "platform/qt/dc_device.h"
#include "platform/qt/hwnd_cast.h"
#include "printing_format.h"
#include "printing_module_loader.h"
#include "printing_texts.h"

namespace win {
namespace {

// A PDF writer that could not write all of its file (a full disk) still
// says it ended well: a finished PDF ends with its end-of-file mark.
// Only a regular file is looked at: a device or a FIFO holds no document.
bool IsWholePdf(const QString& path) {
  TFileReadStatus status = TFileReadStatus::kCannotOpen;
  const int fd = OpenRegularFile(QFile::encodeName(path).toStdString(), status);
  if (fd < 0) return false;
  QFile file;
  const bool whole = file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) &&
                     file.size() >= 6 && file.seek(std::max<qint64>(0, file.size() - 32)) &&
                     file.read(32).contains("%%EOF");
  if (!file.isOpen()) close(fd);
  return whole;
}

// What was written of a failed job is no document; only a file of our own
// making is removed, never a device such as /dev/full.
void RemoveFailedPdf(const QString& path) {
  if (QFileInfo(path).isFile()) QFile::remove(path);
}

HWND HandleOf(const TWindow* window) { return window ? window->GetHandle() : nullptr; }

// Lets the printing dialog and the rest of the program run between the
// steps of a job, as the spooler's abort procedure does.
void KeepEventsGoing() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// The documents folder of the desktop's user folders, or the home folder
// when that folder is not there.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::string HostBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::optional<std::string> AskForPdfFile(const TWindow* parent, const std::string& fileName) {
  TFileDialogRequest request;
  request.owner = HandleOf(parent);
  request.forOpen = false;
  request.filter = {{std::string(printing_texts::kPdfFilter), "*.pdf"}};
  request.defaultExtension = "*.pdf";
  request.title = printing_texts::kPdfDialogTitle;
  request.fileName = fileName;
  request.initialFolder = HostBytes(DocumentsFolder());
  request.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  return ModalSeam().FileDialog(request);
}

struct TJobTarget {
  const TPrintDialogData& setup;
  std::string file;  // host path of the PDF file; empty: the printer
};

QString HostPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::unique_ptr<TPrintJob> OpenJob(const TPrintingModule& module, const TJobTarget& target,
                                   const TFileReplacement* pdf, const TPrintout& printout) {
  return module.OpenJob(
      {target.setup, pdf ? pdf->WritePath() : std::string(), Cp932ToUtf8(printout.GetTitle())});
}

// The printing dialog's "%s (%s)": the printer and its port, or for a PDF
// file "PDF" and the file.
std::pair<std::string, std::string> DeviceAndPort(const TJobTarget& target) {
  if (!target.file.empty())
    return {std::string(printing_texts::kPdfDevice), Utf8ToCp932(target.file)};
  return {Utf8ToCp932(target.setup.printerName), std::string(printing_texts::kCupsPort)};
}

std::pair<int, int> PageRange(const TPrintDialogData& setup) {
  if (setup.Flags & PD_PAGENUMS) return {setup.FromPage, setup.ToPage};
  if (setup.MinPage > 0) return {setup.MinPage, setup.MaxPage};
  return {1, INT_MAX};
}

// The pages of the range that the printout has, each drawn and then put on
// the device; the device's document begins with the first of them.
int PrintPages(TPrintout& printout, TPrintDC& dc, const TPrinterAbortDlg& dialog,
               std::pair<int, int> range, TPrintJob& job, bool canBegin) {
  for (int page = range.first; page <= range.second && printout.HasPage(page); ++page) {
    dc.ClearPage();
    TRect rect({0, 0}, dc.GetPageSize());
    printout.PrintPage(page, rect, 0);
    KeepEventsGoing();
    if (dialog.IsCancelled()) return SP_APPABORT;
    if (!job.HasBegun() && !canBegin) return SP_ERROR;
    if (!job.PutPage(*dc.Device().Image())) return SP_ERROR;
  }
  return 0;
}

// A fresh file that is not whole is removed with its replacement; the old
// file stays. What was written in place of the old file is no document.
int FinishPdf(TFileReplacement& pdf, int error) {
  const QString file = HostPath(pdf.WritePath());
  if (!error && !IsWholePdf(file)) error = SP_OUTOFDISK;
  if (!error && !pdf.Commit()) error = SP_ERROR;
  if (error && pdf.InPlace()) RemoveFailedPdf(file);
  return error;
}

int PrintDocument(TPrintout& printout, TPrintDC& dc, const TPrinterAbortDlg& dialog,
                  const TJobTarget& target, TPrintJob& job, TFileReplacement* pdf) {
  const std::pair<int, int> range = PageRange(target.setup);
  printout.BeginDocument(range.first, range.second, 0);
  int error = dialog.IsCancelled() ? SP_APPABORT : 0;
  const bool canBegin = !pdf || !pdf->Refused();
  if (!error) error = PrintPages(printout, dc, dialog, range, job, canBegin);
  if (job.HasBegun()) {
    if (!job.End(error != 0) && !error) error = SP_ERROR;
    if (pdf) error = FinishPdf(*pdf, error);
  }
  printout.EndDocument();
  return error;
}

int RunJob(const TPrintingModule& module, TWindow* parent, TPrintout& printout,
           const TJobTarget& target) {
  std::optional<TFileReplacement> pdf;
  if (!target.file.empty()) pdf.emplace(target.file, 0666);
  TFileReplacement* pdfFile = pdf ? &*pdf : nullptr;
  const std::unique_ptr<TPrintJob> job = OpenJob(module, target, pdfFile, printout);
  TPrintDC dc(job->PageSize(), job->DotsPerInch());
  if (!dc.IsValid()) return SP_OUTOFMEMORY;
  printout.SetPrintParams(&dc, dc.GetPageSize());
  const auto [deviceName, port] = DeviceAndPort(target);
  TPrinterAbortDlg dialog(parent, printout.GetTitle(), deviceName, port);
  if (dialog.Create()) {
    // The parent takes no input while its job runs.
    ToWidget(dialog.GetHandle())->setWindowModality(Qt::WindowModal);
    dialog.Show(SW_SHOW);
  }
  KeepEventsGoing();
  printout.BeginPrinting();
  const int error = PrintDocument(printout, dc, dialog, target, *job, pdfFile);
  printout.EndPrinting();
  dialog.Destroy();
  return error;
}

std::string_view ErrorText(int error) {
  switch (error) {
    case SP_ERROR:
      return printing_texts::kErrorGeneral;
    case SP_APPABORT:
      return printing_texts::kErrorCancelled;
    case SP_USERABORT:
      return printing_texts::kErrorStoppedInManager;
    case SP_OUTOFDISK:
      return printing_texts::kErrorOutOfDisk;
    case SP_OUTOFMEMORY:
      return printing_texts::kErrorOutOfMemory;
    default:
      return {};
  }
}

}  // namespace

// Without the printing module nothing can be printed: the general error.
bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
  error_ = 0;
  const TPrintingModule* module = PrintingModule();
  if (!module) {
    error_ = SP_ERROR;
    ReportError(parent, printout);
    return false;
  }
  ResolveDefaultPrinter();
  PreparePageRange(printout);
  const std::string fileName =
      pdfFileName_.empty() ? Cp932ToUtf8(printout.GetTitle()) + ".pdf" : pdfFileName_;
  data_.proposedFile = HostBytes(DocumentsFolder() + '/' + QString::fromStdString(fileName));
  if (prompt && TPrintDialog(parent, data_).Execute() != IDOK) return false;
  TJobTarget target{data_, std::exchange(data_.outputFile, {})};
  if (!HasPrinter() && target.file.empty()) {
    std::optional<std::string> file = AskForPdfFile(parent, fileName);
    if (!file) return false;
    target.file = std::move(*file);
  }
  error_ = RunJob(*module, parent, printout, target);
  if (error_ != 0) ReportError(parent, printout);
  return error_ == 0;
}

// The print dialog offers a page range only for a printout that has one,
// and a selection only for one that names it.
void TPrinter::PreparePageRange(TPrintout& printout) {
  int minPage = 0, maxPage = 0, selFromPage = 0, selToPage = 0;
  printout.GetDialogInfo(minPage, maxPage, selFromPage, selToPage);
  unsigned long flags = data_.Flags & ~(PD_PRINTSETUP | PD_PAGENUMS | PD_SELECTION);
  flags = minPage ? flags & ~PD_NOPAGENUMS : flags | PD_NOPAGENUMS;
  flags = selFromPage ? flags & ~PD_NOSELECTION : flags | PD_NOSELECTION;
  data_.Flags = flags;
  data_.MinPage = minPage;
  data_.MaxPage = maxPage;
  data_.FromPage = minPage;
  data_.ToPage = maxPage;
}

void TPrinter::ReportError(TWindow* parent, const TPrintout& printout) const {
  const std::string_view reason = ErrorText(error_);
  if (reason.empty()) return;
  ModalSeam().MessageBox(HandleOf(parent),
                         FillIn(printing_texts::kPrintError, {printout.GetTitle(), reason}),
                         printing_texts::kPrintErrorCaption, MB_ICONSTOP);
}

}  // namespace win
