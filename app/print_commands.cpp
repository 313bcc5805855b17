// Printing the graph, with or without the print dialog, and the page set-up.
#include "app/noks_win.h"
#include "app/window_printout.h"
#include "core_texts.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"

void TNoksWin::CmPrintGraph() { PrintGraph(true); }

void TNoksWin::CmPrintAtOnce() { PrintGraph(false); }

void TNoksWin::PrintGraph(bool prompt) {
  TWindowPrintout printout(core_texts::kProgramTitle, this);
  printer->Print(this, printout, prompt);
}

// The flags are replaced wholesale; a print sets again what it needs.
void TNoksWin::CmPageSetup() {
  win::TPrintDialog::TData& setup = printer->GetSetup();
  setup.Flags = win::PD_PRINTSETUP | win::PD_NOPAGENUMS;
  win::TPrintDialog(this, setup).Execute();
}
