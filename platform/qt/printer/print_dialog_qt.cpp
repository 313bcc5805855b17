#include "print_dialog_qt.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>

#include "printer_setup.h"

namespace win {
namespace {

bool RunPageSetup(QWidget* owner, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, owner);
  dialog.setWindowTitle(QStringLiteral("ページ設定"));
  return dialog.exec() == QDialog::Accepted;
}

// The page range and copies the print dialog chose.
void TakeJobChoice(const QPrinter& printer, TPrintDialogData& data) {
  data.Copies = printer.copyCount();
  if (printer.printRange() == QPrinter::PageRange) {
    data.Flags |= PD_PAGENUMS;
    data.FromPage = printer.fromPage();
    data.ToPage = printer.toPage();
  } else {
    data.Flags &= ~PD_PAGENUMS;
  }
}

// Holds a widget disabled whatever enables it again.
class TKeepDisabled : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::EnabledChange && widget && widget->isEnabled()) {
      widget->setEnabled(false);
    }
    return false;
  }
};

// Qt's own dialog keeps its choice of pages enabled without the page-range
// option, and enables it again as its printer changes: every choice of its
// print-range group but "all pages" is held disabled.
void DisablePageChoice(QPrintDialog& dialog) {
  auto* range = dialog.findChild<QGroupBox*>(QStringLiteral("gbPrintRange"));
  if (!range) return;
  auto* keeper = new TKeepDisabled(&dialog);
  for (QAbstractButton* choice : range->findChildren<QAbstractButton*>()) {
    if (choice->objectName() == QLatin1String("printAll")) continue;
    choice->setEnabled(false);
    choice->installEventFilter(keeper);
  }
}

// Qt's own dialog proposes print.pdf in the working or home folder when
// printing to a file is chosen; its file-name edit takes our proposal.
void ProposeFile(QPrintDialog& dialog, const TPrintDialogData& data) {
  if (data.proposedFile.empty() || !data.outputFile.empty()) return;
  if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
    edit->setText(QFile::decodeName(QByteArray::fromStdString(data.proposedFile)));
  }
}

}  // namespace

void SetUpPrintDialog(QPrintDialog& dialog, const TPrintDialogData& data) {
  QAbstractPrintDialog::PrintDialogOptions options =
      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
  if (!(data.Flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
  if (!(data.Flags & PD_NOSELECTION)) options |= QAbstractPrintDialog::PrintSelection;
  dialog.setOptions(options);
  if (!(data.Flags & PD_NOPAGENUMS)) dialog.setMinMax(data.MinPage, data.MaxPage);
  if (data.Flags & PD_NOPAGENUMS) DisablePageChoice(dialog);
  dialog.setWindowTitle(QStringLiteral("印刷"));
}

bool RunPrintDialog(QWidget* owner, TPrintDialogData& data) {
  QPrinter printer(QPrinter::HighResolution);
  ApplyPrinterSetup(data, printer);
  if (data.Flags & PD_PRINTSETUP) {
    if (!RunPageSetup(owner, printer)) return false;
    const std::string printerName = data.printerName;
    TakePrinterSetup(printer, data);
    data.printerName = printerName;
    return true;
  }
  if (!data.outputFile.empty()) {
    printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(data.outputFile)));
  }
  QPrintDialog dialog(&printer, owner);
  SetUpPrintDialog(dialog, data);
  ProposeFile(dialog, data);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Printing to a file keeps the printer for later jobs.
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  const std::string printerName = data.printerName;
  TakePrinterSetup(printer, data);
  if (toFile) {
    data.printerName = printerName;
    data.outputFile = QFile::encodeName(printer.outputFileName()).toStdString();
  }
  TakeJobChoice(printer, data);
  return true;
}

}  // namespace win
