// Open, Save and Save As, and the file dialog behind them.
#include "app/level_file_name.h"
#include "app/noks_win.h"
#include "app_texts.h"
#include "core_texts.h"
#include "platform/api/drop_files.h"
#include "platform/api/modal.h"

bool TNoksWin::ChooseFile(std::string& path, bool forOpen) {
  win::TFileDialogRequest request;
  request.owner = GetHandle();
  request.forOpen = forOpen;
  request.filter = {
      {std::string(app_texts::kLevelFileFilter), std::string(app_texts::kLevelFilePattern)},
      {std::string(app_texts::kAllFilesFilter), std::string(app_texts::kAllFilesPattern)}};
  request.defaultExtension = app_texts::kLevelFileExtension;
  // "null" is the settings file's mark for no path.
  request.fileName = path == "null" ? std::string() : path;
  std::size_t slash = path.rfind('/');
  request.initialFolder = slash == std::string::npos ? path : path.substr(0, slash + 1);
  request.flags = win::OFN_HIDEREADONLY | win::OFN_PATHMUSTEXIST | win::OFN_EXPLORER |
                  win::OFN_LONGNAMES |
                  (forOpen ? win::OFN_FILEMUSTEXIST : win::OFN_OVERWRITEPROMPT);
  std::optional<std::string> chosen = win::ModalSeam().FileDialog(request);
  if (!chosen) return false;
  path = *chosen;
  return true;
}

void TNoksWin::CmOpen() {
  std::string path = levelFilePath;
  if (ChooseFile(path, true)) OpenLevelFile(path);
}

// A file dropped on the graph opens as Open does; only the first of several
// counts.
win::LRESULT TNoksWin::EvDropFiles(win::WPARAM wParam, win::LPARAM) {
  auto drop = reinterpret_cast<win::HDROP>(wParam);
  SetFocus();
  const std::string path = win::DragQueryFile(drop, 0);
  win::DragFinish(drop);
  if (!path.empty()) OpenLevelFile(path);
  return 0;
}

bool TNoksWin::OpenLevelFile(const std::string& path) {
  if (dirty) {
    int answer = MessageBox(app_texts::kAskSaveChangedLevels, core_texts::kProgramTitle,
                            win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
    if (answer == win::IDCANCEL) return false;
    if (answer == win::IDYES) CmSaveAs();
  }
  if (!data->LoadLevelFile(path)) return false;
  levelFilePath = path;
  RefreshSubWin();
  dirty = false;
  Invalidate(true);
  return true;
}

// The title screen takes no file without a sheet: it reads the clipboard
// first, as a second start without a file makes it do. A sheet taken then
// gets the file as a first start's file argument does at its first graph
// paint, which is therefore not left to load that argument over it; a sheet
// refused is reported by the title screen's box.
bool TNoksWin::OpenSentLevelFile(const std::string& path) {
  if (data->dataPresent) return OpenLevelFile(path);
  if (!PasteFlow() || !data->dataPresent) return false;
  firstPaintPending = 0;
  const bool loaded = data->LoadLevelFile(path);
  if (loaded) levelFilePath = path;
  RefreshSubWin();
  return loaded;
}

bool TNoksWin::CmSave() {
  if (levelFilePath.empty()) return CmSaveAs();
  bool saved = data->SaveLevelFile(levelFilePath);
  if (saved) dirty = false;
  return saved;
}

// The path changes only with a successful save, so that a failed one leaves
// Save and the caption on the file that is still current.
bool TNoksWin::CmSaveAs() {
  std::string path = levelFilePath;
  if (!ChooseFile(path, false)) return false;
  if (!data->SaveLevelFile(path)) return false;
  levelFilePath = path;
  dirty = false;
  SetCaption(std::string(core_texts::kProgramTitle) +
             std::string(app_texts::kCaptionFileSeparator) + LevelFileCaptionName(levelFilePath));
  return true;
}
