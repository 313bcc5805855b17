/*
 * Keeps a printer's name, paper size and orientation, and asks the printing module for the default
 * printer only when a value not yet known is needed. Each value has its own known flag, so one
 * that was set is kept while the others are filled in from the default printer.
 */
#include "platform/api/printer.h"

#include <utility>

#include "platform/host/encoding.h"
#include "printing_module_loader.h"

namespace win {

TPrinter::TPrinter() : nameKnown_(false), paperSizeKnown_(false), orientationKnown_(false) {}

TPrinter::TPrinter(std::string printerName, std::int16_t paperSize, std::int16_t orientation) {
  data_.printerName = std::move(printerName);
  data_.paperSize = paperSize;
  data_.orientation = orientation;
}

// Without the printing module the printer is none: A4 portrait.
void TPrinter::ResolveDefaultPrinter() const {
  // With all three known, the printing module is not even loaded.
  if (nameKnown_ && paperSizeKnown_ && orientationKnown_) return;
  const TPrintingModule* module = PrintingModule();
  const TPrintDialogData printer = module ? module->DefaultPrinter() : TPrintDialogData();
  // After SetPaperSize alone, for example, the name and orientation come from the default printer
  // and the paper size stays as set.
  if (!nameKnown_) data_.printerName = printer.printerName;
  if (!paperSizeKnown_) data_.paperSize = printer.paperSize;
  if (!orientationKnown_) data_.orientation = printer.orientation;
  nameKnown_ = paperSizeKnown_ = orientationKnown_ = true;
}

std::string TPrinter::GetDeviceName() const { return Utf8ToCp932(GetPrinterName()); }

std::int16_t TPrinter::GetPaperSize() const {
  if (!paperSizeKnown_) ResolveDefaultPrinter();
  return data_.paperSize;
}

void TPrinter::SetPaperSize(std::int16_t paperSize) {
  data_.paperSize = paperSize;
  paperSizeKnown_ = true;
}

std::int16_t TPrinter::GetOrientation() const {
  if (!orientationKnown_) ResolveDefaultPrinter();
  return data_.orientation;
}

void TPrinter::SetOrientation(std::int16_t orientation) {
  data_.orientation = orientation;
  orientationKnown_ = true;
}

// Resolving first marks all three values known, so a later lookup cannot overwrite what the caller
// changes through the reference.
TPrintDialog::TData& TPrinter::GetSetup() {
  ResolveDefaultPrinter();
  return data_;
}

const TPrintDialog::TData& TPrinter::GetSetup() const {
  ResolveDefaultPrinter();
  return data_;
}

}  // namespace win
