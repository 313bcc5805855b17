#include "qt_modal_seam.h"

#include "file_dialog.h"
#include "message_box_dialog.h"
#include "modal_hook_calls.h"
#include "platform/base/windows_types.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/printer/printing_module_loader.h"
#include "printing_texts.h"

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

// The dialogs come with the printing module; without it there is nothing to
// set up or print on, which the general print error says.
bool TQtModalSeam::PrintDialog(HWND owner, TPrintDialogData& data) {
  const TPrintingModule* module = PrintingModule();
  if (!module) {
    MessageBox(owner, printing_texts::kErrorGeneral, printing_texts::kPrintErrorCaption,
               MB_ICONSTOP);
    return false;
  }
  RunPreModalHook();
  return module->RunPrintDialog(OwnerWindow(owner), data);
}

}  // namespace win
