// The modal seam on real Qt dialogs: the default seam of the program.
#pragma once

#include "platform/api/modal.h"

namespace win {

class TQtModalSeam : public TModalSeam {
 public:
  int MessageBox(HWND owner, std::string_view text, std::string_view caption,
                 unsigned type) override;
  std::optional<std::string> FileDialog(const TFileDialogRequest& request) override;
  bool PrintDialog(HWND owner, TPrintDialogData& data) override;
};

}  // namespace win
