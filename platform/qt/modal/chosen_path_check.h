// The checks a file dialog makes before it closes with a path: on open the
// file must exist (OFN_FILEMUSTEXIST), its folder must exist
// (OFN_PATHMUSTEXIST), and on save an existing file is replaced only when the
// user agrees (OFN_OVERWRITEPROMPT). Refusals and the question are message boxes of the
// given seam, owned by the dialog.
#pragma once

#include <QString>

#include "platform/api/modal.h"

namespace win {

// True when the dialog may close with `path`.
bool AcceptChosenPath(const TFileDialogRequest& request, const QString& path, TModalSeam& seam,
                      HWND dialog);

}  // namespace win
