/*
 * Holds what a printout draws with, and describes a one-page document by default.
 */
#include "platform/api/printout.h"

namespace win {

void TPrintout::SetPrintParams(TPrintDC* printDc, TSize printPageSize) {
  // The context is borrowed from the running job, which owns it, so the pointer must not be used
  // after that.
  dc = printDc;
  pageSize = printPageSize;
}

// One page, no selection.
void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 1;
  maxPage = 1;
  selFromPage = 0;
  selToPage = 0;
}

}  // namespace win
