// What the running program answers on the single-instance socket: the
// request to read the score sheet on the clipboard again, the same with a
// report of the outcome, and the request to open a level file; nothing else.
#pragma once

#include <functional>

#include "core/instance_requests.h"
#include "platform/api/single_instance.h"
#include "platform/base/windows_types.h"

class TNoksWin;

// The callbacks for the main window that `mainWindow` gives (null while there
// is none). The request's wParam and lParam are never passed on.
win::TInstanceCallbacks MainWindowCallbacks(const std::function<TNoksWin*()>& mainWindow);
