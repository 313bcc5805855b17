/*
 * Shows the clipboard failure text in a message box with an OK button, owned by the given window.
 */
#include "platform/api/clipboard_failure.h"

#include "platform/api/modal.h"
#include "platform/base/windows_types.h"
#include "window_texts.h"

namespace win {

void ReportClipboardFailure(HWND owner) {
  ModalSeam().MessageBox(owner, window_texts::kClipboardFailure,
                         window_texts::kClipboardFailureCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace win
