/*
 * Builds the dialog shown while a job prints: a fixed template, its title and device lines filled
 * in once the window exists, and a cancel button. Cancelling only sets a flag; the print loop
 * polls it between pages and ends the job itself.
 */
#include "platform/api/printer_abort_dialog.h"

#include "printing_format.h"
#include "printing_texts.h"

namespace win {
namespace {

constexpr int kTitleLineId = 101;
constexpr int kDeviceLineId = 102;
constexpr int kPageNumberId = 103;
constexpr int kPageLineId = 104;

}  // namespace

const TDialogTemplate& PrinterAbortDialogTemplate() {
  using namespace printing_texts;
  // Built once and handed out by reference. The two hidden page controls take the same place as
  // the device line, at 26 from the top, so showing them would overlap it.
  static const TDialogTemplate dialog = {
      "32599",
      kPrintingCaption,
      160,
      112,
      kPrintingFont,
      9,
      0,
      {
          {TControlKind::StaticCentered, kTitleLineId, kPrintingTitleLine, 4, 6, 152, 8},
          {TControlKind::StaticCentered, -1, kPrintingOn, 4, 16, 152, 8},
          {TControlKind::StaticCentered, kPageNumberId, {}, 4, 26, 152, 8, kHidden},
          {TControlKind::StaticCentered, kPageLineId, kPrintingPageLine, 4, 26, 152, 8, kHidden},
          {TControlKind::StaticCentered, kDeviceLineId, kPrintingDeviceLine, 4, 26, 152, 8},
          {TControlKind::StaticCentered, -1, kPrintingNow, 4, 36, 152, 8},
          {TControlKind::Bitmap, -1, "IDB_ORBEL_BMP", 4, 48, 152, 30, kCenterImage},
          {TControlKind::DefaultPushButton, IDCANCEL, kPrintingCancel, 55, 88, 50, 14, kTabStop},
      },
  };
  return dialog;
}

TPrinterAbortDlg::TPrinterAbortDlg(TWindow* parent, std::string_view title, std::string_view device,
                                   std::string_view port)
    : TDialog(parent, PrinterAbortDialogTemplate()),
      title_(title),
      device_(device),
      port_(port),
      titleLine_(this, kTitleLineId),
      deviceLine_(this, kDeviceLineId),
      cancelButton_(this, IDCANCEL) {}

void TPrinterAbortDlg::SetupWindow() {
  TDialog::SetupWindow();
  // The template holds the texts with their "%s" places still open; device "PDF" and port
  // "/tmp/a.pdf" fill the two of the device line in that order.
  titleLine_.SetText(FillIn(printing_texts::kPrintingTitleLine, {title_}));
  deviceLine_.SetText(FillIn(printing_texts::kPrintingDeviceLine, {device_, port_}));
}

void TPrinterAbortDlg::CmCancel() {
  // The dialog stays up until the job has wound down, and the disabled button shows that the
  // request was taken.
  cancelled_ = true;
  cancelButton_.EnableWindow(false);
}

}  // namespace win
