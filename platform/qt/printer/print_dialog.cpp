/*
 * Runs the print dialog through the modal seam, which edits data_ in place.
 */
#include "platform/print_dialog.h"

#include "platform/modal.h"
#include "platform/window.h"

namespace win {

int TPrintDialog::Execute() {
  const HWND owner = parent_ ? parent_->GetHandle() : nullptr;
  return ModalSeam().PrintDialog(owner, data_) ? IDOK : IDCANCEL;
}

}  // namespace win
