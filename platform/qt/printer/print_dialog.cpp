/*
 * Hands the setup data to the modal seam and turns its true or false into IDOK or IDCANCEL.
 */
#include "platform/api/print_dialog.h"

#include "platform/api/modal.h"
#include "platform/api/window.h"

namespace win {

int TPrintDialog::Execute() {
  const HWND owner = parent_ ? parent_->GetHandle() : nullptr;
  return ModalSeam().PrintDialog(owner, data_) ? IDOK : IDCANCEL;
}

}  // namespace win
