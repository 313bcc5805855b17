// The main window's life: construction, set-up, the close check and the
// tear-down, in the order the program's design gives them.
#include "app/noks_win.h"

#include <algorithm>

#include "app/drag_cursors.h"
#include "app/second_start.h"
#include "app/settings_file.h"
#include "app/settings_store.h"
#include "app/sheet_outcome.h"
#include "app/window_placement.h"
#include "app_texts.h"
#include "core/level_scale.h"
#include "core/numbers.h"
#include "core_texts.h"
#include "dialogs/distribution_lines.h"
#include "dialogs/distribution_window.h"
#include "platform/api/clipboard_chain.h"
#include "platform/api/clipboard_failure.h"
#include "platform/api/controls.h"
#include "platform/api/cursor_clip.h"
#include "platform/api/desktop_clipboard.h"
#include "platform/api/help.h"
#include "platform/api/menu.h"
#include "platform/api/modal.h"
#include "platform/api/modal_message_box.h"
#include "platform/api/printer.h"
#include "platform/api/resource_bytes.h"
#include "platform/api/system_metrics.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"

namespace {

constexpr std::string_view kMenuName = "IDM_MENU_1";
constexpr int kGraphHeight = 480;
constexpr int kTitleWidth = 551;
constexpr int kTitleHeight = 338;
constexpr unsigned kPlacementFlags =
    win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOOWNERZORDER;
constexpr unsigned long kMainWindowStyle = win::WS_SYSMENU | win::WS_MINIMIZEBOX;

// The icons the dialog templates name, from the compiled-in pictures.
void RegisterProgramIcons() {
  // Each name becomes a resource path, so IDI_ICON_1 is read from "icons/IDI_ICON_1_32.png" but
  // registered under its bare name.
  for (std::string_view name : {"IDI_ICON_1", "IDI_ICON_3"}) {
    std::string png = win::ResourceBytes("icons/" + std::string(name) + "_32.png");
    win::RegisterIconResource(
        name, std::span(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
  }
}

}  // namespace

TNoksWin::TNoksWin(const TNoksWinStart& start)
    : win::TFrameWindow(nullptr, core_texts::kProgramTitle),
      start_(start),
      files_(ProgramFilesFor(start.programPath)) {
  // A file manager may start the program in the file's folder with a bare
  // name; the path is stored and offered later, so it is made whole now.
  if (start_.commandLineArgument)
    start_.commandLineArgument = AbsoluteArgumentPath(*start_.commandLineArgument);
  titleX = (win::GetSystemMetrics(win::SM_CXSCREEN) - kTitleWidth) / 2;
  titleY = (win::GetSystemMetrics(win::SM_CYSCREEN) - kTitleHeight) / 2 -
           win::GetSystemMetrics(win::SM_CYCAPTION);
  printer = std::make_unique<win::TPrinter>();
  printImage = false;
  if (!start.preview) BringBackSupportPage(files_);
  win::RegisterMenuResource(kMenuName, MainMenuTemplate());
  RegisterProgramIcons();
  RegisterDragCursors();
  supportPagePath = files_.supportPagePath;
  AssignMenu(kMenuName);
  dirty = false;
  settingsRead = true;
  subWinShown = true;
  const TSettingsPlace place = SettingsPlace(files_.folder, files_.baseName + ".INI");
  settingsPath = place.writePath;
  settingsSource = place.readPath;
  helpPath = files_.helpPath;
  TSettingsValues levelSet = ReadSettings();
  dragLevel = 0;

  if (!start.clipboard) ownClipboard_ = std::make_unique<win::TQtClipboard>();
  messageBoxes_ = std::make_unique<win::TModalMessageBox>();
  data = std::make_unique<TNoksData>(ClipboardPort(), *messageBoxes_, levelFiles_);
  data->emptyLowLevels = emptyLowLevels;
  data->levelCount = levelSet.levelCount;
  BuildCursorNames();
  std::ranges::copy(levelSet.percent5, GivenShares(data->targetPercent[ScaleRow(5)], 5).begin());
  std::ranges::copy(levelSet.percent10, GivenShares(data->targetPercent[ScaleRow(10)], 10).begin());
  ComputeLevelOnePercent(*data);
  try {
    data->ImportScoreSheet();
  } catch (const win::TXClipboard&) {
    win::ReportClipboardFailure(nullptr);
  }

  Attr.style = kMainWindowStyle;
  // Before the window exists the placement goes into its attributes.
  PlaceForImport();
  firstPaintPending = 1;
  dragMoved = false;
}

// The settings are written while the record still exists. The record is then released explicitly
// because the clipboard, message-box and file-writer members it was built with are declared after
// it and would otherwise be destroyed first.
TNoksWin::~TNoksWin() {
  menu.reset();
  WriteSettings();
  data.reset();
  if (!start_.preview) HideSupportPage(files_);
}

void TNoksWin::SetupWindow() {
  win::TFrameWindow::SetupWindow();
  nextViewer = win::SetClipboardViewer(GetHandle());
  clipboardChanged = false;
  menu = std::make_unique<win::TMenu>(GetHandle());
  win::SetClipCursorLostHandler([this] { AbandonDrag(); });
  if (data->dataPresent) {
    AskToReloadLevelFile();
    CreateSubWin();
  }
  if (!settingsRead && !start_.preview) win::WinHelp(GetHandle(), helpPath, win::HELP_CONTEXT, 4);
  if (start_.reportStartImport) start_.reportStartImport(SheetOutcome(*data));
}

// Leaving the viewer chain needs the window, so it is done while the window
// still exists; the settings are written after it, in the destructor.
void TNoksWin::CleanupWindow() {
  win::ChangeClipboardChain(GetHandle(), nextViewer);
  // The handler captures this window, so it must be removed before the window goes away.
  win::SetClipCursorLostHandler({});
  StopStampTimer();
  win::TFrameWindow::CleanupWindow();
}

void TNoksWin::AskToReloadLevelFile() {
  // A level file on the command line takes precedence: PaintGraph loads it at the first graph
  // paint, so the remembered one is not offered.
  if (levelFilePath.empty() || start_.commandLineArgument) return;
  int answer = MessageBox(app_texts::kAskReloadLevelFile, core_texts::kProgramTitle,
                          win::MB_YESNO | win::MB_ICONQUESTION);
  // A refusal and a failed load both forget the path. The caption then names no file, and Save
  // goes to Save As.
  if (answer != win::IDYES || !data->LoadLevelFile(levelFilePath)) levelFilePath.clear();
}

// Asks up to two questions, and Cancel at either keeps the window open. Help is closed only after
// both have been passed, so a cancelled close leaves it showing.
bool TNoksWin::CanClose() {
  if (dirty) {
    int answer = MessageBox(app_texts::kAskSaveOnClose, core_texts::kProgramTitle,
                            win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
    if (answer == win::IDCANCEL) return false;
    // A Save As that is cancelled or fails also stops the close, so the changed levels are not
    // lost. Answering No goes on without saving.
    if (answer == win::IDYES && !CmSaveAs()) return false;
  }
  // Dropping a boundary sets transferState to 2, so a changed bound leads to this question when a
  // sheet is loaded.
  if (data->dataPresent && (data->transferState == 1 || data->transferState == 2)) {
    int answer = MessageBox(app_texts::kAskTransfer, app_texts::kTransferCaption,
                            win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
    if (answer == win::IDCANCEL) return false;
    if (answer == win::IDYES) data->CopyResultText();
  }
  win::WinHelp(GetHandle(), helpPath, win::HELP_QUIT, 0);
  return true;
}

// The full mark is taken over only from a loaded sheet; for the title screen graphFullMark keeps
// its former value.
void TNoksWin::PlaceForImport() {
  if (data->dataPresent) {
    graphFullMark = data->fullMark;
    PlaceForGraph();
  } else {
    PlaceForTitle();
  }
}

// The title screen's picture fills the client area, less one frame.
void TNoksWin::PlaceForTitle() {
  const int width = kTitleWidth + win::GetSystemMetrics(win::SM_CXFRAME);
  const int height = kTitleHeight + win::GetSystemMetrics(win::SM_CYCAPTION) +
                     win::GetSystemMetrics(win::SM_CYMENU) + win::GetSystemMetrics(win::SM_CYFRAME);
  SetWindowPos(nullptr, titleX, titleY, width, height, kPlacementFlags);
}

// A stored position whose caption lies off every screen is replaced by one
// on the nearest screen, which the settings file gets at the end of the run.
void TNoksWin::PlaceForGraph() {
  // The stored width is a float and loses its fraction here: 640.7 becomes 640.
  const win::TSize size{TruncToInt(windowWidth), kGraphHeight};
  const win::TPoint at = PlaceOnAScreen(
      {windowX, windowY}, size, win::GetSystemMetrics(win::SM_CYCAPTION), win::ScreenRects());
  windowX = at.x;
  windowY = at.y;
  SetWindowPos(nullptr, windowX, windowY, size.cx, size.cy, kPlacementFlags);
}

// Each set owns ten consecutive numbers: set 0 gives 1 to 10 and set 2 gives 21 to 30. The index
// is the drag level, with 0 for no drag. The names are stored, so they must be rebuilt when
// cursorSet changes.
void TNoksWin::BuildCursorNames() {
  for (int i = 0; i < 10; ++i)
    cursorNames[i] = "IDC_CURSOR_" + std::to_string(10 * cursorSet + i + 1);
}

int TNoksWin::MessageBox(std::string_view text, std::string_view caption, unsigned type) {
  return win::ModalSeam().MessageBox(GetHandle(), text, caption, type);
}

void TNoksWin::CreateSubWin() {
  // A closed window's object is replaced here; it is never deleted while its
  // own close check runs.
  delete subWin;
  subWin = new TNoksSubWin(this, DistributionCaption(data->levelCount, data->fullMark),
                           {.upperBound = data->upperBound,
                            .headcount = data->headcount,
                            .levelCount = data->levelCount,
                            .rawTotalSum = data->rawTotalSum,
                            .classCount = data->classCount,
                            .x = subWinX,
                            .y = subWinY,
                            .textWidth = subWinTextWidth,
                            .lineHeight = subWinLineHeight});
  subWin->Create();
}

void TNoksWin::RefreshSubWin() {
  // The pointer can outlive its window, since a closed window's object stays until CreateSubWin
  // replaces it. Both checks are therefore needed.
  if (!subWin || !subWin->IsWindow()) return;
  subWin->CopyLevels(data->upperBound, data->headcount);
  subWin->Invalidate(true);
}
