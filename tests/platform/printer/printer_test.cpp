// The printer set-up without a printer, its codes as the settings file keeps
// them, and the page layout they give a QPrinter.
#include <gtest/gtest.h>

#include <QPrinterInfo>

#include "platform/api/printer.h"
#include "platform/qt/printer/printer_setup.h"

namespace win {
namespace {

// The bare 9 and 1 pin the stored codes themselves, so a changed constant would show here. A null
// QPrinterInfo must lead to the same set-up as the default constructor.
TEST(PrinterTest, WithoutAnyPrinterItIsA4Portrait) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is set up";
  const TPrinter printer;
  EXPECT_FALSE(printer.HasPrinter());
  EXPECT_EQ(printer.GetPrinterName(), "");
  EXPECT_EQ(printer.GetPaperSize(), 9);
  EXPECT_EQ(printer.GetOrientation(), 1);

  const TPrintDialogData none = PrinterFor(QPrinterInfo());
  EXPECT_EQ(none.printerName, "");
  EXPECT_EQ(none.paperSize, DMPAPER_A4);
  EXPECT_EQ(none.orientation, DMORIENT_PORTRAIT);
}

// The settings file must read back what it wrote, whatever the codes.
TEST(PrinterTest, CodesAreKeptAsGiven) {
  // The setters must not check or map a code: 9999 has no page size of its own, and the last row
  // holds both ends of the 16-bit range.
  const struct {
    std::int16_t paperSize;
    std::int16_t orientation;
  } cases[] = {{DMPAPER_B5, DMORIENT_LANDSCAPE},
               {DMPAPER_LETTER, DMORIENT_PORTRAIT},
               {9999, 7},
               {-5, 0},
               {32767, -32768}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paperSize);
    TPrinter printer;
    printer.SetPaperSize(c.paperSize);
    printer.SetOrientation(c.orientation);
    EXPECT_EQ(printer.GetPaperSize(), c.paperSize);
    EXPECT_EQ(printer.GetOrientation(), c.orientation);
  }
}

// B5 means the JIS sheet, not the ISO one. A code without a page, zero and negatives included,
// falls back to A4.
TEST(PrinterTest, CodesGiveThePageLayout) {
  const struct {
    std::int16_t paperSize;
    QPageSize::PageSizeId page;
  } sizes[] = {{DMPAPER_A4, QPageSize::A4},
               {DMPAPER_LETTER, QPageSize::Letter},
               {DMPAPER_B5, QPageSize::JisB5},
               {DMPAPER_A5, QPageSize::A5},
               {8, QPageSize::A3},
               {9999, QPageSize::A4},
               {0, QPageSize::A4},
               {-1, QPageSize::A4}};
  for (const auto& c : sizes) {
    SCOPED_TRACE(c.paperSize);
    EXPECT_EQ(PageSizeOf(c.paperSize).id(), c.page);
  }
  EXPECT_EQ(OrientationOf(DMORIENT_PORTRAIT), QPageLayout::Portrait);
  EXPECT_EQ(OrientationOf(DMORIENT_LANDSCAPE), QPageLayout::Landscape);
  // Just the landscape code turns the page; values on either side of the two known codes stay
  // portrait.
  EXPECT_EQ(OrientationOf(0), QPageLayout::Portrait);
  EXPECT_EQ(OrientationOf(3), QPageLayout::Portrait);
}

TEST(PrinterTest, SetUpGoesOntoAQPrinterAndComesBack) {
  const TPrinter setup({}, DMPAPER_B5, DMORIENT_LANDSCAPE);
  QPrinter printer;
  ApplyPrinterSetup(setup.GetSetup(), printer);
  // With no printer name in the set-up, the QPrinter is left writing PDF.
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::JisB5);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);
  // Starts from codes that match neither expected value, so Letter and portrait can only have come
  // from the QPrinter.
  TPrinter chosen({}, 9999, 7);
  TakePrinterSetup(printer, chosen.GetSetup());
  EXPECT_FALSE(chosen.HasPrinter());
  EXPECT_EQ(chosen.GetPaperSize(), DMPAPER_LETTER);
  EXPECT_EQ(chosen.GetOrientation(), DMORIENT_PORTRAIT);
}

// The fallback touches the QPrinter alone. The set-up keeps 9999, so saving the settings
// afterwards would not turn it into A4.
TEST(PrinterTest, UnknownCodeStaysWhileThePageFallsBackToA4) {
  TPrinter setup({}, 9999, DMORIENT_LANDSCAPE);
  QPrinter printer;
  ApplyPrinterSetup(setup.GetSetup(), printer);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(setup.GetPaperSize(), 9999);
}

// ASCII letters keep their bytes, while the three kanji shrink from nine bytes of UTF-8 to six of
// CP932.
TEST(PrinterTest, DeviceNameIsTheNameInCp932) {
  const TPrinter printer("Office-Laser", DMPAPER_A4, DMORIENT_PORTRAIT);
  EXPECT_TRUE(printer.HasPrinter());
  EXPECT_EQ(printer.GetDeviceName(), "Office-Laser");
  const TPrinter japanese("\xe8\x81\xb7\xe5\x93\xa1\xe5\xae\xa4", DMPAPER_A4, DMORIENT_PORTRAIT);
  EXPECT_EQ(japanese.GetDeviceName(), "\x90\x45\x88\xf5\x8e\xba");  // 職員室
}

}  // namespace
}  // namespace win
