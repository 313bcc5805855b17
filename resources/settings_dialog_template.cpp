/*
 * Builds the settings dialog's template on the first call and returns a reference to that same
 * object from then on. The control list starts with the fixed labels, the list box and the single
 * edits, goes on with three rows of percentage edits placed by column arithmetic, and ends with
 * the buttons. Ids come from control_ids.h, so the dialog's code finds an edit by its level and
 * not by its place in the list.
 */
#include "settings_dialog_template.h"

#include <string>

#include "control_ids.h"
#include "platform/base/windows_types.h"
#include "resource_texts.h"
#include "settings_template_texts.h"

namespace {

using namespace settings_template_texts;
using resource_texts::kDialogFont;
using resource_texts::kOk;
using win::TControlKind;
using win::TControlTemplate;

// The five columns start at 30, 80, 130, 180 and 230. The last "%" ends at 230 + 20 + 8 = 258,
// inside the dialog's 266 units.
constexpr int kFirstColumnX = 30;
constexpr int kColumnStep = 50;
constexpr int kPercentWidth = 16;
constexpr int kPercentHeight = 12;
// The level number ends 2 units before its edit; the "%" starts 4 after it.
constexpr int kNumberOffset = -13;
// The offsets depend on the widths: -13 + 11 leaves the gap of 2, and 16 + 4 makes the sign's 20.
// Change a width and its offset together.
constexpr int kNumberWidth = 11;
constexpr int kSignOffset = 20;
constexpr int kSignWidth = 8;
// Labels sit on the text line of the edit beside them.
constexpr int kLabelDrop = 2;
constexpr int kLabelHeight = 9;

// The level numbers the labels show; they outlive the template.
const std::string& LevelNumber(int level) {
  // The empty entry at index 0 lets the level itself be the index; level must lie between 0 and
  // 10.
  static const std::string numbers[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  return numbers[level];
}

// One row of five percentage edits, left to right from the highest level,
// each with its level number before it and "%" after it. Level 1's share
// is computed, so its edit is disabled.
void AddPercentRow(std::vector<TControlTemplate>& controls, int (*editId)(int level),
                   int highestLevel, int y) {
  for (int column = 0; column < 5; ++column) {
    // With highestLevel 10, column 0 holds level 10 at x 30 and column 4 holds level 6 at x 230.
    const int level = highestLevel - column;
    const int x = kFirstColumnX + column * kColumnStep;
    // Level 1 turns up only in a row that starts at 5, in its last column.
    const unsigned style = win::kBorder | win::kTabStop | (level == 1 ? win::kDisabled : 0u);
    controls.push_back({TControlKind::StaticRight, -1, LevelNumber(level), x + kNumberOffset,
                        y + kLabelDrop, kNumberWidth, kLabelHeight});
    controls.push_back(
        {TControlKind::Edit, editId(level), {}, x, y, kPercentWidth, kPercentHeight, style});
    controls.push_back({TControlKind::StaticLeft, -1, "%", x + kSignOffset, y + kLabelDrop,
                        kSignWidth, kLabelHeight});
  }
}

std::vector<TControlTemplate> SettingsControls() {
  const unsigned tab = win::kBorder | win::kTabStop;
  std::vector<TControlTemplate> controls = {
      {TControlKind::StaticLeft, -1, kSettingsTenLevels, 8, 39, 60, kLabelHeight},
      {TControlKind::StaticLeft, -1, kSettingsFiveLevels, 8, 90, 60, kLabelHeight},
      {TControlKind::StaticLeft, -1, kSettingsLevelSet, 8, 7, 42, kLabelHeight},
      {TControlKind::ListBox, ctl::settings::kLevelList, {}, 52, 4, 48, 28, tab},
      {TControlKind::StaticRight, -1, kSettingsAverage, 124, 6, 60, kLabelHeight},
      {TControlKind::Edit, ctl::settings::kAverage, kSettingsAverageStart, 188, 4, 36, 12,
       win::kBorder | win::kReadOnly | win::kCenterText},
      {TControlKind::StaticRight, -1, kSettingsWidth, 144, 24, 40, kLabelHeight},
      {TControlKind::Edit, ctl::settings::kWidthEdit, {}, 188, 22, 36, 12, tab},
      {TControlKind::Icon, -1, "IDI_ICON_1", 232, 9},
  };
  // The ids run down as x grows: 110 to 106 in this row, 105 to 101 in the next, and 115 to 111 in
  // the 5-level row.
  AddPercentRow(controls, ctl::settings::TenLevelEdit, 10, 48);
  AddPercentRow(controls, ctl::settings::TenLevelEdit, 5, 66);
  AddPercentRow(controls, ctl::settings::FiveLevelEdit, 5, 100);
  // Kept apart so that the buttons follow the percentage edits in the control list. Apply starts
  // disabled.
  const std::vector<TControlTemplate> buttons = {
      {TControlKind::DefaultPushButton, win::IDOK, kOk, 27, 124, 50, 14,
       win::kGroup | win::kTabStop},
      {TControlKind::PushButton, win::IDCANCEL, kSettingsCancel, 84, 124, 50, 14, win::kTabStop},
      {TControlKind::PushButton, ctl::settings::kApplyButton, kSettingsApply, 140, 124, 50, 14,
       win::kTabStop | win::kDisabled},
      {TControlKind::PushButton, ctl::kHelpButton, kSettingsHelp, 198, 124, 50, 14, win::kTabStop},
  };
  controls.insert(controls.end(), buttons.begin(), buttons.end());
  return controls;
}

}  // namespace

const win::TDialogTemplate& SettingsDialogTemplate() {
  static const win::TDialogTemplate dialog = {
      "IDD_DIALOG_2",   kSettingsCaption,   266, 146, kDialogFont, 9,
      win::kSystemMenu, SettingsControls(),
  };
  return dialog;
}
