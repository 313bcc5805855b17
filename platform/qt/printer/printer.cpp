#include "platform/printer.h"

#include <utility>

#include "platform/encoding.h"
#include "printer_setup.h"

namespace win {
namespace {

// The default printer, or the first one when none is marked as default.
QPrinterInfo DefaultPrinter() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull()) return printer;
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  return printers.isEmpty() ? QPrinterInfo() : printers.front();
}

}  // namespace

TPrinter::TPrinter() : TPrinter(PrinterFor(DefaultPrinter())) {}

TPrinter::TPrinter(std::string printerName, std::int16_t paperSize, std::int16_t orientation) {
  data_.printerName = std::move(printerName);
  data_.paperSize = paperSize;
  data_.orientation = orientation;
}

std::string TPrinter::GetDeviceName() const { return Utf8ToCp932(data_.printerName); }

}  // namespace win
