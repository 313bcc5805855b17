#include "qt_modal_seam.h"

#include "file_dialog.h"
#include "message_box_dialog.h"
#include "modal_hook_calls.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/printer/print_dialog_qt.h"

namespace win {
namespace {

QWidget* OwnerWindow(HWND owner) {
  QWidget* widget = ToWidget(owner);
  return widget ? widget->window() : nullptr;
}

}  // namespace

int TQtModalSeam::MessageBox(HWND owner, std::string_view text, std::string_view caption,
                             unsigned type) {
  RunPreModalHook();
  TMessageBoxDialog box(OwnerWindow(owner), text, caption, type, [owner] { RequestHelp(owner); });
  return box.Run();
}

std::optional<std::string> TQtModalSeam::FileDialog(const TFileDialogRequest& request) {
  RunPreModalHook();
  TFileDialog dialog(OwnerWindow(request.owner), request);
  return dialog.Run();
}

bool TQtModalSeam::PrintDialog(HWND owner, TPrintDialogData& data) {
  RunPreModalHook();
  return RunPrintDialog(OwnerWindow(owner), data);
}

}  // namespace win
