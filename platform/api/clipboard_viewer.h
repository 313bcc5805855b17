// Change notifications of the desktop clipboard, from which the window layer
// feeds the clipboard-viewer chain (WM_DRAWCLIPBOARD). A viewer is called
// after every change: for the program's own writes at once, when the writer
// closes the clipboard, and never again for the display's later echo of
// them; for other programs' changes from the event loop.
#pragma once

#include <functional>

namespace win {

using TClipboardViewerId = int;

TClipboardViewerId AddClipboardViewer(std::function<void()> onChange);
void RemoveClipboardViewer(TClipboardViewerId id);

}  // namespace win
