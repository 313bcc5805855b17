// Printing the graph, with or without the print dialog, and the page set-up.
#include <ctime>

#include "app/noks_win.h"
#include "app/pdf_file_name.h"
#include "app/stamp_text.h"
#include "app/window_printout.h"
#include "app_texts.h"
#include "core_texts.h"
#include "platform/api/print_dialog.h"
#include "platform/api/printer.h"
#include "platform/host/encoding.h"

namespace {

TCalendarDate DateOf(const std::tm& local) {
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

void TNoksWin::CmPrintGraph() { PrintGraph(true); }

void TNoksWin::CmPrintAtOnce() { PrintGraph(false); }

void TNoksWin::PrintGraph(bool prompt) {
  TWindowPrintout printout(core_texts::kProgramTitle, this);
  printer->SetPdfFileName(
      ProposedPdfName(levelFilePath, win::Cp932ToUtf8(data->firstTitleLine),
                      win::Cp932ToUtf8(app_texts::kPdfFallbackName),
                      DateOf(start_.localTime ? start_.localTime() : LocalTimeNow())));
  printer->Print(this, printout, prompt);
}

// The flags are replaced wholesale; a print sets again what it needs.
void TNoksWin::CmPageSetup() {
  win::TPrintDialog::TData& setup = printer->GetSetup();
  setup.Flags = win::PD_PRINTSETUP | win::PD_NOPAGENUMS;
  win::TPrintDialog(this, setup).Execute();
}
