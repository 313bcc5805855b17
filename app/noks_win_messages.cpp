// Window messages the main window answers itself, and its response table.
#include "app/noks_win.h"
#include "dialogs/distribution_window.h"
#include "platform/api/clipboard_chain.h"
#include "platform/api/drop_files.h"
#include "platform/api/menu.h"
#include "platform/api/messages.h"
#include "platform/ports/clipboard.h"
#include "resources/command_ids.h"

namespace {

constexpr unsigned kSubWinMoved = subwin::kMoved;
constexpr unsigned kSubWinClosing = subwin::kClosing;
constexpr unsigned kSubWinFirstPaint = subwin::kFirstPaint;
constexpr unsigned long kHelpOnMainWindow = 2;

}  // namespace

// A message reaches a handler here through its entry, so a new command needs a line as well as a
// member. CmSaveItem and CmSaveAsItem drop the bool that CmSave and CmSaveAs return to callers
// such as PasteFlow.
const win::TResponseTable TNoksWin::responseTable{
    &win::TFrameWindow::responseTable,
    {
        win::OnCommand(cmd::kOpen, &TNoksWin::CmOpen),
        win::OnCommand(cmd::kSave, &TNoksWin::CmSaveItem),
        win::OnCommand(cmd::kSaveAs, &TNoksWin::CmSaveAsItem),
        win::OnCommand(cmd::kExit, &TNoksWin::CmExit),
        win::OnCommand(cmd::kCopy, &TNoksWin::CmCopy),
        win::OnCommand(cmd::kPaste, &TNoksWin::CmPaste),
        win::OnCommand(cmd::kDistribution, &TNoksWin::CmDistribution),
        win::OnCommand(cmd::kView, &TNoksWin::CmView),
        win::OnCommand(cmd::kSettings, &TNoksWin::CmSettings),
        win::OnCommand(cmd::kCursorBird, &TNoksWin::CmCursorBird),
        win::OnCommand(cmd::kCursorRocket, &TNoksWin::CmCursorRocket),
        win::OnCommand(cmd::kCursorSimple, &TNoksWin::CmCursorSimple),
        win::OnCommand(cmd::kEraSpace, &TNoksWin::CmEraSpace),
        win::OnCommand(cmd::kEraWestern, &TNoksWin::CmEraWestern),
        win::OnCommand(cmd::kEraHeisei, &TNoksWin::CmEraHeisei),
        win::OnCommand(cmd::kIntroduction, &TNoksWin::CmIntroduction),
        win::OnCommand(cmd::kHelpTopics, &TNoksWin::CmHelpTopics),
        win::OnCommand(cmd::kCautions, &TNoksWin::CmCautions),
        win::OnCommand(cmd::kGraphHelp, &TNoksWin::CmGraphHelp),
        win::OnCommand(cmd::kPrintGraph, &TNoksWin::CmPrintGraph),
        win::OnCommand(cmd::kPrintAtOnce, &TNoksWin::CmPrintAtOnce),
        win::OnCommand(cmd::kPageSetup, &TNoksWin::CmPageSetup),
        win::OnCommand(cmd::kVersion, &TNoksWin::CmVersion),
        win::OnCommand(cmd::kUserName, &TNoksWin::CmUserName),
        win::OnCommand(cmd::kInternet, &TNoksWin::CmInternet),
        win::OnCommand(cmd::kCalculatorSetting, &TNoksWin::CmCalculatorSetting),
        win::OnCommand(cmd::kSupport, &TNoksWin::CmSupport),
        win::OnCommand(cmd::kCalculator, &TNoksWin::CmCalculator),
        win::OnMessage(kSubWinMoved, &TNoksWin::EvSubWinMoved),
        win::OnMessage(kSubWinClosing, &TNoksWin::EvSubWinClosing),
        win::OnMessage(kSubWinFirstPaint, &TNoksWin::EvSubWinFirstPaint),
        win::OnMessage(kReadClipboardRequest, &TNoksWin::EvReadClipboard),
        win::OnMessage(win::WM_DRAWCLIPBOARD, &TNoksWin::EvDrawClipboard),
        win::OnMessage(win::WM_CHANGECBCHAIN, &TNoksWin::EvChangeCbChain),
        win::OnMessage(win::WM_HELP, &TNoksWin::EvHelp),
        win::OnMessage(win::WM_INITMENUPOPUP, &TNoksWin::EvInitMenuPopup),
        win::OnMessage(win::WM_TIMER, &TNoksWin::EvTimer),
        win::OnMessage(win::WM_DROPFILES, &TNoksWin::EvDropFiles),
        win::OnWindowPosChanged(&TNoksWin::EvWindowPosChanged),
        win::OnMouse(win::WM_LBUTTONDOWN, &TNoksWin::EvLButtonDown),
        win::OnMouse(win::WM_MOUSEMOVE, &TNoksWin::EvMouseMove),
        win::OnMouse(win::WM_LBUTTONUP, &TNoksWin::EvLButtonUp),
        win::OnMouse(win::WM_RBUTTONDOWN, &TNoksWin::EvRButtonDown),
    }};

// The position arrives as two whole values, x in wParam and y in lParam. CollectSettings reads
// these fields and not the window, so it needs no open distribution window.
win::LRESULT TNoksWin::EvSubWinMoved(win::WPARAM x, win::LPARAM y) {
  subWinX = static_cast<int>(x);
  subWinY = static_cast<int>(y);
  // Without a window object the last known text width and line height stay, and go into the
  // settings.
  if (subWin) {
    subWinTextWidth = subWin->textWidth;
    subWinLineHeight = subWin->lineHeight;
  }
  return 0;
}

// PasteFlow counts on this arriving while CloseWindow runs: it sets subWinShown back to true
// straight afterwards, and a later notice would clear it again.
win::LRESULT TNoksWin::EvSubWinClosing(win::WPARAM, win::LPARAM) {
  subWinShown = false;
  return 0;
}

// The graph goes on the screen before the distribution window is first
// drawn, as both windows already show. A first paint that loads a level file
// named on the command line keeps its turn, so that its report still comes
// after the distribution window's paint.
win::LRESULT TNoksWin::EvSubWinFirstPaint(win::WPARAM, win::LPARAM) {
  // A pending first paint alone does not hold this back: PasteFlow also sets firstPaintPending to
  // 1, and in a run started without a level file the graph is then painted at once.
  if (!data->dataPresent || (firstPaintPending == 1 && start_.commandLineArgument)) return 0;
  UpdateWindow();
  FlushPaint();
  return 0;
}

win::LRESULT TNoksWin::EvReadClipboard(win::WPARAM, win::LPARAM) {
  PasteFlow();
  return 0;
}

win::LRESULT TNoksWin::EvDrawClipboard(win::WPARAM wParam, win::LPARAM lParam) {
  // Content without text sets the flag back to false, even if an earlier text was never pasted.
  clipboardChanged = ClipboardPort().IsTextAvailable();
  // Windows tells only the first viewer of the chain, so each one must pass the message on or
  // those behind it hear nothing.
  if (nextViewer) win::SendMessage(nextViewer, win::WM_DRAWCLIPBOARD, wParam, lParam);
  return 0;
}

win::LRESULT TNoksWin::EvChangeCbChain(win::WPARAM leaving, win::LPARAM next) {
  // If the chain runs from this window to B to C and B leaves, nextViewer becomes C; if C leaves,
  // the message goes on to B, which has to relink. When the last viewer leaves, next is null and
  // forwarding stops.
  if (reinterpret_cast<win::HWND>(leaving) == nextViewer) {
    nextViewer = reinterpret_cast<win::HWND>(next);
  } else if (nextViewer) {
    win::SendMessage(nextViewer, win::WM_CHANGECBCHAIN, leaving, next);
  }
  return 0;
}

void TNoksWin::EvWindowPosChanged(const win::WINDOWPOS& position) {
  // Windows parks a minimized window far off the screen, and without a sheet the window is not
  // showing the graph; neither place may replace the graph position kept for the settings. The
  // record must exist before the first position message, as data is not checked for null.
  if (IsIconic() || !data->dataPresent) return;
  windowX = position.x;
  windowY = position.y;
}

win::LRESULT TNoksWin::EvHelp(win::WPARAM, win::LPARAM) {
  OpenHelp(kHelpOnMainWindow);
  return 0;
}
