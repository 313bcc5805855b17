// The one seam every modal interaction goes through: message boxes and the
// common file dialogs, the print and print-setup dialogs. The program calls
// ModalSeam(); the Qt layer installs real dialogs, tests install a script that
// states each prompt it expects and the answer to give.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/api/print_dialog.h"
#include "platform/base/hwnd.h"

namespace win {

// Flags of the common file dialogs.
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
inline constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr unsigned OFN_EXPLORER = 0x00080000;
inline constexpr unsigned OFN_LONGNAMES = 0x00200000;

struct TFileDialogRequest {
  HWND owner = nullptr;
  bool forOpen = true;
  // Pairs of a CP932 description and its patterns ("*.txt"; several joined by ';').
  std::vector<std::pair<std::string, std::string>> filter;
  std::string defaultExtension;  // as passed by the program, e.g. "*.txt"
  std::string title;             // CP932; empty: the dialog's own title
  std::string initialFolder;     // host path bytes
  std::string fileName;          // host path bytes, preselected
  unsigned flags = 0;
};

class TModalSeam {
 public:
  virtual ~TModalSeam() = default;
  // Texts CP932; `type` as in windows_types.h; returns IDOK, IDYES, IDNO or IDCANCEL.
  virtual int MessageBox(HWND owner, std::string_view text, std::string_view caption,
                         unsigned type) = 0;
  // The chosen host path, or nullopt when cancelled.
  virtual std::optional<std::string> FileDialog(const TFileDialogRequest& request) = 0;
  // The print dialog, or the print-setup dialog when data.Flags holds
  // PD_PRINTSETUP. True on OK with the choice written into data; false on
  // Cancel with data untouched.
  virtual bool PrintDialog(HWND owner, TPrintDialogData& data) = 0;
};

// The seam in force; SetModalSeam(nullptr) restores the default one.
TModalSeam& ModalSeam();
void SetModalSeam(TModalSeam* seam);

}  // namespace win
