// The printer the program prints on: its setup data (which printer, and its
// paper size and orientation as the Windows DEVMODE codes, the form the
// settings file stores) and the printing of a printout.
#pragma once

#include <cstdint>
#include <string>

#include "platform/api/print_dialog.h"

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
  // when no printer is set up at all. The print system is asked only when
  // one of them is first needed: the codes set before a print are kept as
  // numbers, and the printer's name is looked up by the first print or
  // set-up.
  TPrinter();
  // A printer by its name (host bytes; empty: none) with the given codes.
  TPrinter(std::string printerName, std::int16_t paperSize, std::int16_t orientation);

  bool HasPrinter() const { return !GetPrinterName().empty(); }
  // The name the print system knows the printer by, host bytes; empty
  // without a printer.
  const std::string& GetPrinterName() const { return GetSetup().printerName; }
  // The same name in CP932, for the texts the program shows.
  std::string GetDeviceName() const;

  // Any code is kept as given, so that the settings file reads back what it
  // wrote; only the page layout falls back for codes it does not know.
  std::int16_t GetPaperSize() const;
  void SetPaperSize(std::int16_t paperSize);
  std::int16_t GetOrientation() const;
  void SetOrientation(std::int16_t orientation);

  // The setup data the print and print-setup dialogs work on.
  TPrintDialog::TData& GetSetup();
  const TPrintDialog::TData& GetSetup() const;

  // Prints the printout's pages: with prompt the print dialog first
  // (cancelling it prints nothing); without a printer it asks for a PDF
  // file. While the job runs the printing dialog is up and the event loop
  // goes on; its Cancel button ends the job. A failed job is reported to the
  // parent in the print error message. True when the job was printed.
  bool Print(TWindow* parent, TPrintout& printout, bool prompt);
  // The file name (UTF-8) a PDF of the coming prints is proposed under, in
  // the documents folder (the home folder when there is none): in the print
  // dialog's file choice and in the file dialog without a printer. Empty:
  // the printout's title with ".pdf".
  void SetPdfFileName(std::string name) { pdfFileName_ = std::move(name); }

  // The last job's spooler result: 0, or one of the SP_ codes.
  int GetError() const { return error_; }

 private:
  // Takes what was not given from the default printer, once.
  void ResolveDefaultPrinter() const;
  void PreparePageRange(TPrintout& printout);
  void ReportError(TWindow* parent, const TPrintout& printout) const;

  // Filled in from the default printer as far as it is asked for.
  mutable TPrintDialog::TData data_;
  mutable bool nameKnown_ = true;
  mutable bool paperSizeKnown_ = true;
  mutable bool orientationKnown_ = true;
  int error_ = 0;
  std::string pdfFileName_;
};

}  // namespace win
