// Message boxes and file dialogs of a run without a display: each box's text
// goes to standard error and is answered as its safest button (OK, or No
// where there is one); file and print dialogs are cancelled.
#pragma once

#include "platform/api/modal.h"

class TPreviewModalSeam : public win::TModalSeam {
 public:
  int MessageBox(win::HWND owner, std::string_view text, std::string_view caption,
                 unsigned type) override;
  std::optional<std::string> FileDialog(const win::TFileDialogRequest& request) override;
  bool PrintDialog(win::HWND owner, win::TPrintDialogData& data) override;
};
