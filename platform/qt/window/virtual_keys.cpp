/*
 * Translates Qt key numbers to Windows virtual-key codes: letters, digits and function keys by
 * arithmetic, the rest by a linear search of a small table.
 */
#include "virtual_keys.h"

#include <algorithm>
#include <iterator>

#include "platform/base/windows_types.h"

namespace win {
namespace {

// As resource_types.h names them for accelerators.
constexpr unsigned kVkInsert = 0x2D;
constexpr unsigned kVkF1 = 0x70;

struct TKeyCode {
  int qtKey;
  unsigned virtualKey;
};

// Several Qt keys may share one code: Tab and Backtab both give VK_TAB, so Shift+Tab looks like
// Tab.
constexpr TKeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, kVkInsert},   {Qt::Key_Delete, VK_DELETE},
};

}  // namespace

unsigned VirtualKey(int qtKey) {
  // Qt and Windows both use the ASCII value here, so Key_A is 0x41 in each.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return static_cast<unsigned>(qtKey);
  }
  // Both ranges are contiguous: F5 is 4 past F1, giving 0x70 + 4 = 0x74.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
    return kVkF1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
  }
  const auto found = std::find_if(std::begin(kKeyCodes), std::end(kKeyCodes),
                                  [qtKey](const TKeyCode& code) { return code.qtKey == qtKey; });
  return found == std::end(kKeyCodes) ? 0 : found->virtualKey;
}

}  // namespace win
