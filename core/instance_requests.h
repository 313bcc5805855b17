// The requests the running program answers on its single-instance socket,
// shared by the program, a second start and the companion's desktop helper.
// docs/single-instance-protocol.md describes them for other programs.
#pragma once

#include <cstddef>

#include "platform/base/windows_types.h"
#include "platform/host/instance_frame.h"

// The main window's class, which names the socket.
inline constexpr const char* kProgramWindowClass = "TNoksWin";

// Reads the score sheet on the clipboard again; replies 0.
inline constexpr unsigned kReadClipboardRequest = win::WM_USER + 6;
// Reads the score sheet on the clipboard and reports the outcome: the reply's
// wParam is a TClipboardOutcome, its lParam the import's status, its payload
// the program's message in UTF-8 (empty when the sheet was taken).
inline constexpr unsigned kReadClipboardAndReportRequest = win::WM_USER + 7;
// Opens the level file whose absolute path is the request's payload (UTF-8 or
// the file system's bytes, no NUL) as a dropped file; replies 1 when opened.
inline constexpr unsigned kOpenLevelFileRequest = win::WM_USER + 8;

// The program's own name for the socket's payload cap.
inline constexpr std::size_t kLevelFilePathCap = win::kFramePayloadCap;

// Names the descriptor of the start-up report in a started program's
// environment.
inline constexpr const char* kStartReportVariable = "DAZEZED_START_REPORT_FD";

enum TClipboardOutcome : unsigned {
  kSheetRefused = 0,      // imported; the status and the message say why nothing shows
  kSheetTaken = 1,        // imported; the graph shows it
  kSheetNotRead = 2,      // the save of dragged boundaries failed, so nothing was read
  kClipboardNotRead = 3,  // the clipboard could not be opened or its owner did not answer
};
