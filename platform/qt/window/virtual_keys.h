// Qt keys as Windows virtual-key codes.
#pragma once

#include <Qt>

namespace win {

// 0 for a key that has no virtual-key code here.
unsigned VirtualKey(int qtKey);

}  // namespace win
