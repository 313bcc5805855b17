// A clipboard that cannot be opened: the layer catches the failure where a
// message handler returns, tells the teacher in a message box and goes on.
#pragma once

#include "platform/base/hwnd.h"

namespace win {

void ReportClipboardFailure(HWND owner);

}  // namespace win
