// Files dropped on a window from a file manager. A window that accepts drops
// gets WM_DROPFILES with the drop's handle in wParam; the handle's files are
// host paths (UTF-8), in the order the source gave them. The message is
// posted once the drag has ended; the handle lives until its handler returns.
#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/hwnd.h"

namespace win {

inline constexpr unsigned WM_DROPFILES = 0x0233;

struct TDropFiles {
  std::vector<std::string> paths;
  TPoint point;  // where the drop happened, in client coordinates
};
using HDROP = TDropFiles*;

// Registers the window as a drop target for files, or withdraws that.
void DragAcceptFiles(HWND window, bool accept);
// The number of dropped files.
unsigned DragQueryFileCount(HDROP drop);
// The path of dropped file `index`; empty when there is no such file.
std::string DragQueryFile(HDROP drop, unsigned index);
// Ends the application's use of the drop. The layer releases the handle when
// the handler returns, so this only forgets the paths.
void DragFinish(HDROP drop);

}  // namespace win
