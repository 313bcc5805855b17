// The print and print-setup dialogs on a printer's setup data: which
// printer, its paper size and orientation as the Windows DEVMODE codes, and
// the page range and flags of the coming job.
#pragma once

#include <cstdint>
#include <string>

namespace win {

class TWindow;

// dmPaperSize codes.
inline constexpr std::int16_t DMPAPER_LETTER = 1;
inline constexpr std::int16_t DMPAPER_A4 = 9;
inline constexpr std::int16_t DMPAPER_A5 = 11;
inline constexpr std::int16_t DMPAPER_B5 = 13;  // JIS B5

// dmOrientation codes.
inline constexpr std::int16_t DMORIENT_PORTRAIT = 1;
inline constexpr std::int16_t DMORIENT_LANDSCAPE = 2;

// Flags of the setup data.
inline constexpr unsigned long PD_ALLPAGES = 0x00;
inline constexpr unsigned long PD_SELECTION = 0x01;
inline constexpr unsigned long PD_PAGENUMS = 0x02;
inline constexpr unsigned long PD_NOSELECTION = 0x04;
inline constexpr unsigned long PD_NOPAGENUMS = 0x08;
inline constexpr unsigned long PD_PRINTTOFILE = 0x20;
inline constexpr unsigned long PD_PRINTSETUP = 0x40;

struct TPrintDialogData {
  unsigned long Flags = 0;
  int FromPage = 0, ToPage = 0;
  int MinPage = 0, MaxPage = 0;
  int Copies = 1;
  // The name the print system knows the printer by, host bytes; empty: no
  // printer, the job goes to a PDF file.
  std::string printerName;
  std::int16_t paperSize = DMPAPER_A4;
  std::int16_t orientation = DMORIENT_PORTRAIT;
  // The PDF file (host path) the print dialog chose for the coming job;
  // empty: the printer, or a file asked for when there is none.
  std::string outputFile;
  // The PDF file (host path) the print dialog proposes when printing to a
  // file is chosen; empty: Qt's own proposal.
  std::string proposedFile;
};

// The print dialog, or with PD_PRINTSETUP in the flags the print-setup
// dialog, through the modal seam. OK writes the choice into the data;
// Cancel leaves it as it was.
class TPrintDialog {
 public:
  using TData = TPrintDialogData;

  TPrintDialog(TWindow* parent, TData& data) : parent_(parent), data_(data) {}
  // IDOK or IDCANCEL.
  int Execute();

 private:
  TWindow* parent_;
  TData& data_;
};

}  // namespace win
