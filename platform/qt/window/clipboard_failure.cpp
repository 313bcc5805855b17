/*
 * Tells the user through the modal seam that a clipboard action failed, with an OK button and an
 * exclamation icon.
 */
#include "platform/clipboard_failure.h"

#include "platform/modal.h"
#include "platform/windows_types.h"
#include "window_texts.h"

namespace win {

void ReportClipboardFailure(HWND owner) {
  ModalSeam().MessageBox(owner, window_texts::kClipboardFailure,
                         window_texts::kClipboardFailureCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace win
