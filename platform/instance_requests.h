// The requests the running program answers on its single-instance socket,
// shared by the program, a second start and the companion's desktop helper.
// docs/single-instance-protocol.md describes them for other programs.
#pragma once

#include <cstddef>

#include "windows_types.h"

namespace win {

// The main window's class, which names the socket.
inline constexpr const char* kProgramWindowClass = "TNoksWin";

// Reads the score sheet on the clipboard again; replies 0.
inline constexpr unsigned kReadClipboardRequest = WM_USER + 6;
// Reads the score sheet on the clipboard and reports the outcome: the reply's
// wParam is a TClipboardOutcome, its lParam the import's status, its payload
// the program's message in UTF-8 (empty when the sheet was taken).
inline constexpr unsigned kReadClipboardAndReportRequest = WM_USER + 7;
// Opens the level file whose absolute path is the request's payload (UTF-8 or
// the file system's bytes, no NUL) as a dropped file; replies 1 when opened.
inline constexpr unsigned kOpenLevelFileRequest = WM_USER + 8;

inline constexpr std::size_t kLevelFilePathCap = 4096;

enum TClipboardOutcome : unsigned {
  kSheetRefused = 0,      // imported; the status and the message say why nothing shows
  kSheetTaken = 1,        // imported; the graph shows it
  kSheetNotRead = 2,      // the save of dragged boundaries failed, so nothing was read
  kClipboardNotRead = 3,  // the clipboard could not be opened or its owner did not answer
};

}  // namespace win
