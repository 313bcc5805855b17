// What printing on Qt needs of the printer set-up: the page layout its
// DEVMODE codes stand for, put on a QPrinter and read back after a dialog.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/api/print_dialog.h"

namespace win {

// A code without a page size of its own gives A4, one without an
// orientation portrait.
QPageSize PageSizeOf(std::int16_t paperSize);
QPageLayout::Orientation OrientationOf(std::int16_t orientation);

// The set-up for that printer with its own page size and orientation; no
// name and A4 portrait for a null printer.
TPrintDialogData PrinterFor(const QPrinterInfo& printer);

// Chooses the set-up's printer (the PDF file when there is none) and its
// page size and orientation, keeping the printer's margins.
void ApplyPrinterSetup(const TPrintDialogData& setup, QPrinter& printer);
// What a print or page set-up dialog chose on the QPrinter: the printer
// (none for a PDF file), the paper size and the orientation.
void TakePrinterSetup(const QPrinter& printer, TPrintDialogData& setup);

}  // namespace win
