/*
 * Edits a private copy of both percentage rows and hands it back to the caller only on an accepted
 * OK. The constructor copies the rows and SetupWindow shows them; from then on everything goes
 * through Apply, which the apply button, a click in the level list and OK all run. Apply reads the
 * edits into a scratch table, checks it, and only then stores the width and the percentages and
 * recomputes the averages. levelSetIndex selects the row whose average is shown and whose top edit
 * gets the focus.
 */
#include "dialogs/settings_dialog.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <string>

#include "core/level_scale.h"
#include "core/numbers.h"
#include "platform/api/help.h"
#include "platform/api/modal.h"
#include "platform/api/system_metrics.h"
#include "resources/control_ids.h"
#include "resources/settings_dialog_template.h"
#include "settings_dialog_texts.h"

namespace {

// Text limits count the terminating zero: 126 and 5 characters go in.
constexpr unsigned kPercentTextLimit = 127;
constexpr unsigned kWidthTextLimit = 6;
// Apply reads this much of each edit's text.
constexpr std::size_t kPercentReadLength = 119;
constexpr std::size_t kWidthReadLength = 4;
constexpr int kLowestPercent = 0;
constexpr int kHighestPercent = 100;
constexpr float kNarrowestWidth = 640.0f;
constexpr unsigned long kSettingsHelpContext = 1;
// Selecting this many characters covers any value of up to four digits.
constexpr int kTopEditSelection = 4;

// Clamps to the range of int, so a sum too large for it ends at the limit instead of wrapping:
// 5000000000 becomes INT_MAX.
int Saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Level 1 takes what the other levels of its row leave of 100.
int LevelOneShare(const int* row, int levels) {
  // Added up in long long because several large typed numbers would overflow an int. If the other
  // levels hold 20, 30, 25 and 10, level 1 gets 100 - 85 = 15. A sum above 100 gives a negative
  // share, which ReadPercentages rejects.
  long long others = 0;
  for (int level = kFirstGivenLevel; level <= levels; ++level) others += row[level];
  return Saturated(kHighestPercent - others);
}

float ExpectedAverage(const int* row, int levels) {
  // Each level number is weighted by its percentage, and 0.01 scales the sum back to a level. With
  // 10, 20, 40, 20 and 10 for levels 1 to 5 the sum is 10 + 40 + 120 + 80 + 50 = 300, an average
  // of 3.0.
  long long sum = 0;
  for (int level = 1; level <= levels; ++level) sum += static_cast<long long>(level) * row[level];
  return static_cast<float>(static_cast<double>(sum) * 0.01);
}

// As atof: leading blanks, an optional sign, then a decimal number; text
// without one reads as 0.
double LeadingDecimalValue(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  // The sign is taken off before the number is parsed and multiplied back in afterwards: " -12"
  // skips the blank, parses "12" and returns -12.
  double sign = 1.0;
  if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
    if (text[start] == '-') sign = -1.0;
    ++start;
  }
  return sign * DecimalPrefixValue(text.substr(start));
}

std::string DecimalText(int value) {
  std::string text;
  AppendDecimal(text, value);
  return text;
}

std::string WholeNumberText(float value) {
  char text[64];
  // Rounds to a whole number, so 1023.6 shows as 1024. The largest float has 39 digits, so the
  // buffer holds any value.
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

// The template is made known before the dialog looks it up by name.
std::string_view KnownTemplate(std::string_view name) {
  // The static's initializer runs once per program run, so later dialogs reuse the registered
  // template; the comma expression only gives the call a value to store.
  static const bool registered = (win::RegisterDialogTemplate(SettingsDialogTemplate()), true);
  (void)registered;
  return name;
}

}  // namespace

// The two settei messages come from the dialog's own edits and list: a typed character enables the
// apply button, a click in the list applies at once.
const win::TResponseTable TSetteiDialog::responseTable{
    &win::TDialog::responseTable,
    {
        win::OnCommand(win::IDOK, &TSetteiDialog::CmOk),
        win::OnCommand(win::IDCANCEL, &TSetteiDialog::CmCancel),
        win::OnCommand(ctl::settings::kApplyButton, &TSetteiDialog::CmApply),
        win::OnCommand(ctl::kHelpButton, &TSetteiDialog::CmHelp),
        win::OnMessage(settei::kEnableApply, &TSetteiDialog::EvEnableApply),
        win::OnMessage(settei::kApplyNow, &TSetteiDialog::EvApplyNow),
    }};

TSetteiDialog::TSetteiDialog(win::TWindow* parent, std::string_view templateName, int* levelCount,
                             int (*percentRows)[kLevelSlots], float* windowWidth,
                             std::string helpPath)
    : TDialog(parent, KnownTemplate(templateName)),
      helpPath(std::move(helpPath)),
      callerPercent(percentRows),
      callerLevelCount(levelCount),
      windowWidth(windowWidth) {
  for (int level = 1; level <= 5; ++level) {
    fiveLevelEdits[level] =
        std::make_unique<TUserEdit>(this, ctl::settings::FiveLevelEdit(level), kPercentTextLimit);
  }
  for (int level = 1; level <= 10; ++level) {
    tenLevelEdits[level] =
        std::make_unique<TUserEdit>(this, ctl::settings::TenLevelEdit(level), kPercentTextLimit);
  }
  widthEdit = std::make_unique<TUserEdit>(this, ctl::settings::kWidthEdit, kWidthTextLimit);
  levelList = std::make_unique<TUserList>(this, ctl::settings::kLevelList);
  averageDisplay = std::make_unique<win::TEdit>(this, ctl::settings::kAverage);
  applyButton = std::make_unique<win::TButton>(this, ctl::settings::kApplyButton);
  levelSetIndex = ScaleRow(*levelCount);
  for (int row = 0; row < kScaleCount; ++row) {
    std::copy(callerPercent[row] + kFirstGivenLevel, callerPercent[row] + kLevelSlots,
              percent[row] + kFirstGivenLevel);
    // Level 1 is worked out rather than copied, by the same rule as in ReadPercentages, so a
    // caller's value that disagrees with the other levels is replaced in the dialog's copy.
    percent[row][1] = LevelOneShare(percent[row], RowLevels(row));
  }
  ComputeExpectedAverages();
}

TSetteiDialog::~TSetteiDialog() = default;

// The base class's result is dropped in favour of the field that CmOk and CmCancel set. It starts
// at 2, so a dialog that ends before any OK does not count as confirmed.
int TSetteiDialog::Execute() {
  TDialog::Execute();
  return dialogResult;
}

void TSetteiDialog::SetupWindow() {
  TDialog::SetupWindow();
  levelList->AddString(settings_dialog_texts::kLevelItemTen);
  levelList->AddString(settings_dialog_texts::kLevelItemFive);
  // The list has ten levels first while the rows have five levels first, so 1 - index converts in
  // both directions: row 1 is item 0, row 0 is item 1.
  levelList->SetSelIndex(1 - levelSetIndex);
  for (int row = 0; row < kScaleCount; ++row) {
    for (int level = 1; level <= RowLevels(row); ++level) {
      Edit(row, level).SetText(DecimalText(percent[row][level]));
    }
  }
  ShowAverage();
  widthEdit->SetText(WholeNumberText(*windowWidth));
}

// OK counts as confirmation only when it closes the dialog: a Cancel after
// an OK that found invalid values leaves the caller's settings alone.
void TSetteiDialog::CmOk() {
  dialogResult = 1;
  Apply();
  // Apply has told the user about the invalid numbers by now; the dialog stays open for
  // correction.
  if (!valuesValid) return;
  *callerLevelCount = LevelCount();
  // Slots above a row's level count go back as they came, because the constructor copied the whole
  // row and StorePercentages leaves them alone.
  for (int row = 0; row < kScaleCount; ++row) {
    std::copy(percent[row] + 1, percent[row] + kLevelSlots, callerPercent[row] + 1);
  }
  CloseWindow(win::IDOK);
}

void TSetteiDialog::CmCancel() {
  // Replaces the 1 that a refused OK may have left. A width applied earlier stays in force, since
  // StoreWidth writes it straight to the caller.
  dialogResult = 2;
  TDialog::CmCancel();
}

void TSetteiDialog::CmHelp() {
  win::WinHelp(GetHandle(), helpPath, win::HELP_CONTEXT, kSettingsHelpContext);
}

// Counterpart of the disabling in Apply: the button is off after a successful Apply until the next
// character is typed.
win::LRESULT TSetteiDialog::EvEnableApply(win::WPARAM, win::LPARAM) {
  applyButton->EnableWindow(true);
  return 0;
}

// Switching the level count is a full Apply, so percentages and width typed so far are checked and
// stored with it.
win::LRESULT TSetteiDialog::EvApplyNow(win::WPARAM, win::LPARAM) {
  Apply();
  return 0;
}

// Both rows are read, checked and stored whichever level count is selected;
// the width is checked only when every percentage is valid.
void TSetteiDialog::Apply() {
  // Taken before the values are checked, so a newly selected level count holds even when the
  // percentages are refused.
  TakeLevelSet();
  int values[kScaleCount][kLevelSlots] = {};
  const float width =
      ToFloat(LeadingDecimalValue(widthEdit->GetText().substr(0, kWidthReadLength)));
  valuesValid = ReadPercentages(values);
  if (!valuesValid) {
    win::ModalSeam().MessageBox(GetHandle(), settings_dialog_texts::kInvalidNumber,
                                settings_dialog_texts::kSettingErrorCaption,
                                win::MB_OK | win::MB_ICONEXCLAMATION);
  } else {
    StoreWidth(width);
    StorePercentages(values);
    ComputeExpectedAverages();
    applyButton->EnableWindow(false);
  }
  FocusTopEdit();
  // After refused values this shows the last accepted average, but for the level count now
  // selected.
  ShowAverage();
}

// The list keeps one item selected; should it lose its selection, the level
// count stays as it was and its item is selected again.
void TSetteiDialog::TakeLevelSet() {
  const int selected = levelList->GetSelIndex();
  if (selected == 0 || selected == 1) {
    levelSetIndex = 1 - selected;
  } else {
    levelList->SetSelIndex(1 - levelSetIndex);
  }
}

// Fills the whole table even after an invalid value. The text in the level 1 edit is not read; its
// derived share is checked with the rest, which catches totals over 100: 60 and 50 leave -10.
bool TSetteiDialog::ReadPercentages(int (&values)[kScaleCount][kLevelSlots]) const {
  bool valid = true;
  for (int row = 0; row < kScaleCount; ++row) {
    const int levels = RowLevels(row);
    for (int level = kFirstGivenLevel; level <= levels; ++level) {
      values[row][level] =
          LeadingIntValue(Edit(row, level).GetText().substr(0, kPercentReadLength));
    }
    values[row][1] = LevelOneShare(values[row], levels);
    for (int level = 1; level <= levels; ++level) {
      valid =
          valid && values[row][level] >= kLowestPercent && values[row][level] <= kHighestPercent;
    }
  }
  return valid;
}

// The edit keeps the width as typed; the main window takes the stored value
// at its next placement.
void TSetteiDialog::StoreWidth(float width) {
  // A width out of range is reported and moved to the nearer limit, not refused: 500 is stored as
  // 640, and 1500 on a screen 1280 wide as 1280. valuesValid is untouched, so OK still closes the
  // dialog.
  const float screenWidth =
      static_cast<float>(win::GetSystemMetrics(win::SM_CXSCREEN, GetHandle()));
  std::string_view message;
  if (width < kNarrowestWidth) {
    message = settings_dialog_texts::kWidthTooNarrow;
    width = kNarrowestWidth;
  } else if (screenWidth < width) {
    message = settings_dialog_texts::kWidthTooWide;
    width = screenWidth;
  }
  if (!message.empty()) {
    win::ModalSeam().MessageBox(GetHandle(), message, settings_dialog_texts::kSettingErrorCaption,
                                win::MB_OK | win::MB_ICONEXCLAMATION);
  }
  *windowWidth = width;
}

// Expects values that ReadPercentages accepted. Writing them back to the edits also replaces
// whatever was typed for level 1 with its derived share.
void TSetteiDialog::StorePercentages(const int (&values)[kScaleCount][kLevelSlots]) {
  for (int row = 0; row < kScaleCount; ++row) {
    for (int level = 1; level <= RowLevels(row); ++level) {
      percent[row][level] = values[row][level];
      Edit(row, level).SetText(DecimalText(values[row][level]));
    }
  }
}

// Both rows are kept up to date, so ShowAverage can switch level counts even when an Apply is
// refused.
void TSetteiDialog::ComputeExpectedAverages() {
  for (int row = 0; row < kScaleCount; ++row) {
    expectedAverage[row] = ExpectedAverage(percent[row], RowLevels(row));
  }
}

void TSetteiDialog::ShowAverage() {
  averageDisplay->SetText(FormatOneDecimal(expectedAverage[levelSetIndex]) + " / " +
                          DecimalText(LevelCount()));
}

void TSetteiDialog::FocusTopEdit() {
  // The level equal to the count is the highest one, so with ten levels the edit of level 10 gets
  // the focus, its text selected for overtyping.
  TUserEdit& top = Edit(levelSetIndex, LevelCount());
  top.SetFocus();
  top.SetSelection(0, kTopEditSelection);
}

// level must lie between 1 and RowLevels(row); entry 0 of both arrays holds no control to refer
// to.
TUserEdit& TSetteiDialog::Edit(int row, int level) const {
  return row == ScaleRow(5) ? *fiveLevelEdits[level] : *tenLevelEdits[level];
}
