// The printer the program prints on: its setup data (which printer, and its
// paper size and orientation as the Windows DEVMODE codes, the form the
// settings file stores) and the printing of a printout.
#pragma once

#include <cstdint>
#include <string>

#include "print_dialog.h"

namespace win {

class TPrintout;
class TWindow;

// Spooler results of a failed job.
inline constexpr int SP_ERROR = -1;
inline constexpr int SP_APPABORT = -2;
inline constexpr int SP_USERABORT = -3;
inline constexpr int SP_OUTOFDISK = -4;
inline constexpr int SP_OUTOFMEMORY = -5;

class TPrinter {
 public:
  // The default printer with its own paper size and orientation; A4 portrait
  // when no printer is set up at all.
  TPrinter();
  // A printer by its name (host bytes; empty: none) with the given codes.
  TPrinter(std::string printerName, std::int16_t paperSize, std::int16_t orientation);

  bool HasPrinter() const { return !data_.printerName.empty(); }
  // The name the print system knows the printer by, host bytes; empty
  // without a printer.
  const std::string& GetPrinterName() const { return data_.printerName; }
  // The same name in CP932, for the texts the program shows.
  std::string GetDeviceName() const;

  // Any code is kept as given, so that the settings file reads back what it
  // wrote; only the page layout falls back for codes it does not know.
  std::int16_t GetPaperSize() const { return data_.paperSize; }
  void SetPaperSize(std::int16_t paperSize) { data_.paperSize = paperSize; }
  std::int16_t GetOrientation() const { return data_.orientation; }
  void SetOrientation(std::int16_t orientation) { data_.orientation = orientation; }

  // The setup data the print and print-setup dialogs work on.
  TPrintDialog::TData& GetSetup() { return data_; }
  const TPrintDialog::TData& GetSetup() const { return data_; }

  // Prints the printout's pages: with prompt the print dialog first
  // (cancelling it prints nothing); without a printer it asks for a PDF
  // file. While the job runs the printing dialog is up and the event loop
  // goes on; its Cancel button ends the job. A failed job is reported to the
  // parent in the print error message. True when the job was printed.
  bool Print(TWindow* parent, TPrintout& printout, bool prompt);
  // The last job's spooler result: 0, or one of the SP_ codes.
  int GetError() const { return error_; }

 private:
  void PreparePageRange(TPrintout& printout);
  void ReportError(TWindow* parent, const TPrintout& printout) const;

  TPrintDialog::TData data_;
  int error_ = 0;
};

}  // namespace win
