// The main window's side of the settings file: its fields to and from the
// file's 32 lines, and the first-run defaults.
#include <algorithm>

#include "app/level_file_association.h"
#include "app/noks_win.h"
#include "app/settings_file.h"
#include "app/settings_store.h"
#include "core/level_scale.h"
#include "core_texts.h"
#include "dialogs/user_dialog.h"
#include "platform/api/printer.h"
#include "platform/api/resource_bytes.h"
#include "platform/api/shell.h"
#include "platform/api/system_metrics.h"

namespace {

constexpr int kLandscape = 2;
// The icon of level files, as the desktop shows them.
constexpr std::string_view kFileIconResource = "icons/IDI_ICON_3_48.png";

}  // namespace

TSettingsValues TNoksWin::ReadSettings() {
  settingsRead = true;
  std::optional<std::string> bytes =
      settingsSource.empty() ? std::nullopt : ReadWholeFile(settingsSource);
  std::optional<TSettingsValues> values =
      bytes ? ParseSettings(*bytes, core_texts::kProgramTitle) : std::nullopt;
  if (!values) return FirstRunDefaults();
  MendWindowSizes(*values, FirstRunSettings(win::GetSystemMetrics(win::SM_CXSCREEN),
                                            win::GetSystemMetrics(win::SM_CYSCREEN)));
  TakeSettings(*values);
  // Otherwise registered only on a first run, but an entry whose program has
  // moved would silently open nothing.
  if (!start_.preview && win::FileAssociationIsStale(kLevelFileAssociation)) RegisterLevelFiles();
  if (values->paperSize) printer->SetPaperSize(*values->paperSize);
  if (values->orientation) printer->SetOrientation(*values->orientation);
  return *values;
}

TSettingsValues TNoksWin::FirstRunDefaults() {
  internetLink = !win::FindExecutable(supportPagePath).empty();
  settingsRead = false;
  TSettingsValues v = FirstRunSettings(win::GetSystemMetrics(win::SM_CXSCREEN),
                                       win::GetSystemMetrics(win::SM_CYSCREEN));
  v.internetLink = internetLink;
  TakeSettings(v);
  printer->SetOrientation(kLandscape);
  if (start_.preview) return v;
  // The main window does not exist yet: the dialog has no owner.
  TUserDialog(this, &userName, true).Execute();
  RegisterLevelFiles();
  return v;
}

void TNoksWin::RegisterLevelFiles() {
  if (IsInstalledProgram(files_.folder)) {
    win::RegisterInstalledAssociation(kLevelFileAssociation);
  } else {
    win::RegisterFileAssociation(kLevelFileAssociation, start_.programPath,
                                 win::ResourceBytes(kFileIconResource));
  }
}

void TNoksWin::TakeSettings(const TSettingsValues& v) {
  windowX = v.windowX;
  windowY = v.windowY;
  windowWidth = v.windowWidth;
  subWinX = v.subWinX;
  subWinY = v.subWinY;
  subWinTextWidth = v.subWinTextWidth;
  subWinLineHeight = v.subWinLineHeight;
  emptyLowLevels = v.emptyLowLevels;
  userName = v.userName;
  cursorSet = v.cursorSet;
  levelFilePath = v.levelFilePath;
  internetLink = v.internetLink;
  calculatorPath = v.calculatorPath;
  levelFileDir = v.levelFileDir;
  era = v.era;
}

TSettingsValues TNoksWin::CollectSettings() const {
  TSettingsValues v;
  v.windowX = windowX;
  v.windowY = windowY;
  v.windowWidth = windowWidth;
  v.subWinX = subWinX;
  v.subWinY = subWinY;
  v.subWinTextWidth = subWinTextWidth;
  v.subWinLineHeight = subWinLineHeight;
  v.emptyLowLevels = emptyLowLevels;
  v.userName = userName;
  v.levelCount = data->levelCount;
  std::ranges::copy(GivenShares(data->targetPercent[ScaleRow(5)], 5), v.percent5);
  std::ranges::copy(GivenShares(data->targetPercent[ScaleRow(10)], 10), v.percent10);
  v.cursorSet = cursorSet;
  v.levelFilePath = levelFilePath;
  v.internetLink = internetLink;
  v.calculatorPath = calculatorPath;
  v.paperSize = printer->GetPaperSize();
  v.orientation = printer->GetOrientation();
  v.levelFileDir = levelFileDir;
  v.era = era;
  return v;
}

void TNoksWin::WriteSettings() {
  // A file that is not written asks no printer for its lines.
  if (start_.preview || settingsPath.empty()) {
    printer.reset();
    return;
  }
  TSettingsValues values = CollectSettings();
  printer.reset();
  // Line 31 becomes the folder of line 26 in FormatSettings. Nothing about the settings file is
  // ever reported.
  ReplaceFileContents(settingsPath, FormatSettings(values, core_texts::kProgramTitle));
}
