// The printer set-up the program keeps: which printer, and its paper size and
// orientation as the Windows DEVMODE codes, the form the settings file stores.
#pragma once

#include <cstdint>
#include <string>

namespace win {

// dmPaperSize codes.
inline constexpr std::int16_t DMPAPER_LETTER = 1;
inline constexpr std::int16_t DMPAPER_A4 = 9;
inline constexpr std::int16_t DMPAPER_A5 = 11;
inline constexpr std::int16_t DMPAPER_B5 = 13;  // JIS B5

// dmOrientation codes.
inline constexpr std::int16_t DMORIENT_PORTRAIT = 1;
inline constexpr std::int16_t DMORIENT_LANDSCAPE = 2;

class TPrinter {
 public:
  // The default printer with its own paper size and orientation; A4 portrait
  // when no printer is set up at all.
  TPrinter();
  // A printer by its name (host bytes; empty: none) with the given codes.
  TPrinter(std::string printerName, std::int16_t paperSize, std::int16_t orientation);

  bool HasPrinter() const { return !printerName_.empty(); }
  // The name the print system knows the printer by, host bytes; empty
  // without a printer.
  const std::string& GetPrinterName() const { return printerName_; }
  // The same name in CP932, for the texts the program shows.
  std::string GetDeviceName() const;

  // Any code is kept as given, so that the settings file reads back what it
  // wrote; only the page layout falls back for codes it does not know.
  std::int16_t GetPaperSize() const { return paperSize_; }
  void SetPaperSize(std::int16_t paperSize) { paperSize_ = paperSize; }
  std::int16_t GetOrientation() const { return orientation_; }
  void SetOrientation(std::int16_t orientation) { orientation_ = orientation; }

 private:
  std::string printerName_;
  std::int16_t paperSize_ = DMPAPER_A4;
  std::int16_t orientation_ = DMORIENT_PORTRAIT;
};

}  // namespace win
