/*
 * Translates between the set-up's paper and orientation codes and Qt's page layout.
 * ApplyPrinterSetup puts a set-up on a QPrinter before a dialog, and TakePrinterSetup reads the
 * choice back afterwards. An empty printer name stands for PDF output in both directions.
 */
#include "printer_setup.h"

namespace win {
namespace {

// Windows has no code for some page sizes (DMPAPER_USER, 256); those are
// kept as A4 in the codes too.
std::int16_t PaperSizeCode(const QPageSize& size) {
  // Mapping the code back to an id is the test: A4 gives 9, which maps to A4 and is kept, while
  // 256 maps to Custom and becomes DMPAPER_A4.
  const QPageSize::PageSizeId id = QPageSize::id(size.windowsId());
  return id == QPageSize::Custom ? DMPAPER_A4 : static_cast<std::int16_t>(size.windowsId());
}

std::int16_t OrientationCode(QPageLayout::Orientation orientation) {
  return orientation == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

}  // namespace

QPageSize PageSizeOf(std::int16_t paperSize) {
  const QPageSize::PageSizeId id = QPageSize::id(paperSize);
  return QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id);
}

QPageLayout::Orientation OrientationOf(std::int16_t orientation) {
  return orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
}

TPrintDialogData PrinterFor(const QPrinterInfo& printer) {
  TPrintDialogData setup;
  if (printer.isNull()) return setup;
  // QPrinterInfo tells the default page size but not the orientation, so a QPrinter is made to
  // read it from.
  const QPrinter device(printer);
  setup.printerName = printer.printerName().toStdString();
  setup.paperSize = PaperSizeCode(printer.defaultPageSize());
  setup.orientation = OrientationCode(device.pageLayout().orientation());
  return setup;
}

void ApplyPrinterSetup(const TPrintDialogData& setup, QPrinter& printer) {
  if (setup.printerName.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer.setPrinterName(QString::fromStdString(setup.printerName));
  }
  // The layout is set after the printer, so that choosing the printer cannot replace it.
  printer.setPageSize(PageSizeOf(setup.paperSize));
  printer.setPageOrientation(OrientationOf(setup.orientation));
}

void TakePrinterSetup(const QPrinter& printer, TPrintDialogData& setup) {
  const QPageLayout layout = printer.pageLayout();
  const bool hasPrinter = printer.outputFormat() == QPrinter::NativeFormat;
  // File output clears the name; RunPrintDialog saves it beforehand and puts it back for later
  // jobs.
  setup.printerName = hasPrinter ? printer.printerName().toStdString() : std::string();
  setup.paperSize = PaperSizeCode(layout.pageSize());
  setup.orientation = OrientationCode(layout.orientation());
}

}  // namespace win
