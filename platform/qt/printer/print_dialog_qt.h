// The print and page set-up dialogs on Qt: the real modal seam shows them
// on a QPrinter set up from the setup data and reads the choice back.
#pragma once

#include <QPrintDialog>
#include <QWidget>

#include "platform/api/print_dialog.h"

namespace win {

// The print dialog's options for the setup data's flags: no page range with
// PD_NOPAGENUMS, no selection with PD_NOSELECTION, printing to a file always.
void SetUpPrintDialog(QPrintDialog& dialog, const TPrintDialogData& data);

// Runs the print dialog, or the page set-up dialog with PD_PRINTSETUP; true
// on OK with the choice in data.
bool RunPrintDialog(QWidget* owner, TPrintDialogData& data);

}  // namespace win
