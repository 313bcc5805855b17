/*
 * Switches a window's acceptance of drops and reads a drop's paths by index. A null handle or an
 * index past the end gives zero or an empty string.
 */
#include "platform/api/drop_files.h"

#include "window_widget.h"

namespace win {

void DragAcceptFiles(HWND window, bool accept) {
  if (TWindowWidget* widget = TWindowWidget::Live(window)) widget->setAcceptDrops(accept);
}

unsigned DragQueryFileCount(HDROP drop) {
  return drop ? static_cast<unsigned>(drop->paths.size()) : 0;
}

std::string DragQueryFile(HDROP drop, unsigned index) {
  if (!drop || index >= drop->paths.size()) return {};
  return drop->paths[index];
}

void DragFinish(HDROP drop) {
  // Empties the list but does not free the handle, so later queries on it find no files.
  if (drop) drop->paths.clear();
}

}  // namespace win
