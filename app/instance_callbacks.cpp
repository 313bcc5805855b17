#include "app/instance_callbacks.h"

#include "app/noks_win.h"
#include "app/sheet_outcome.h"
#include "platform/api/clipboard_failure.h"
#include "platform/ports/clipboard.h"

namespace {

bool IsLive(const TNoksWin* window) { return window && window->IsWindow(); }

// The Paste flow, then what became of the sheet: its status and, for a sheet
// that shows no graph, the message the title screen reports, in UTF-8.
win::TInstanceReply ReadClipboardAndReport(TNoksWin& window) {
  try {
    if (!window.PasteFlow()) return {kSheetNotRead, 0};
  } catch (const win::TXClipboard&) {
    // As for the Paste command: the record is as it was, the teacher is told.
    win::ReportClipboardFailure(window.GetHandle());
    return {kClipboardNotRead, 0};
  }
  return SheetOutcome(*window.data);
}

// Opens the file as a dropped one (on the title screen after reading the
// clipboard), then comes to the front; 1 when opened.
win::LRESULT OpenLevelFile(TNoksWin& window, const std::string& path) {
  const bool opened = window.OpenSentLevelFile(path);
  win::BringWindowToFront(window.GetHandle());
  return opened ? 1 : 0;
}

win::TInstanceReply Answer(TNoksWin* window, const win::TInstanceRequest& request) {
  const bool report = request.message == kReadClipboardAndReportRequest;
  if (!IsLive(window)) return {report ? win::WPARAM{kSheetNotRead} : 0, 0};
  if (report) return ReadClipboardAndReport(*window);
  if (request.message == kOpenLevelFileRequest) return {0, OpenLevelFile(*window, request.payload)};
  return {0, window->SendMessage(kReadClipboardRequest, 0, 0)};
}

}  // namespace

win::TInstanceCallbacks MainWindowCallbacks(const std::function<TNoksWin*()>& mainWindow) {
  win::TInstanceCallbacks callbacks;
  callbacks.messages = {kReadClipboardRequest, kReadClipboardAndReportRequest,
                        kOpenLevelFileRequest};
  callbacks.pathMessages = {kOpenLevelFileRequest};
  callbacks.payloadReplyMessages = {kReadClipboardAndReportRequest};
  callbacks.handleRequest = [mainWindow](const win::TInstanceRequest& request) {
    return Answer(mainWindow(), request);
  };
  callbacks.canHandleNow = [mainWindow] {
    const TNoksWin* window = mainWindow();
    return IsLive(window) && window->dragLevel == 0;
  };
  callbacks.bringToFront = [mainWindow] {
    if (TNoksWin* window = mainWindow()) win::BringWindowToFront(window->GetHandle());
  };
  return callbacks;
}
