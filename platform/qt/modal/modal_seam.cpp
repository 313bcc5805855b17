// The seam in force, and the core's owner-less message box on it.
#include "platform/api/modal_message_box.h"
#include "qt_modal_seam.h"

namespace win {
namespace {

TModalSeam*& SeamInForce() {
  static TModalSeam* seam = nullptr;
  return seam;
}

}  // namespace

TModalSeam& ModalSeam() {
  static TQtModalSeam real;
  return SeamInForce() ? *SeamInForce() : real;
}

void SetModalSeam(TModalSeam* seam) { SeamInForce() = seam; }

int TModalMessageBox::MessageBox(std::string_view text, std::string_view caption, unsigned type) {
  return ModalSeam().MessageBox(nullptr, text, caption, type);
}

}  // namespace win
