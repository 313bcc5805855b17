// The settings command: the settings dialog, and with a confirmed dialog the
// new window width, level count and percentages, and the score sheet read
// again with them.
#include <algorithm>

#include "app/noks_win.h"
#include "app_texts.h"
#include "core/level_scale.h"
#include "core_texts.h"
#include "dialogs/settings_dialog.h"
#include "platform/api/modal.h"

void TNoksWin::CmSettings() {
  int levelCount = data->levelCount;
  int percent[kScaleCount][kLevelSlots] = {};
  for (int row = 0; row < kScaleCount; ++row) {
    std::copy(data->targetPercent[row] + 1, data->targetPercent[row] + kLevelSlots,
              percent[row] + 1);
  }
  int result = 0;
  {
    TSetteiDialog dialog(this, "IDD_DIALOG_2", &levelCount, percent, &windowWidth, helpPath);
    result = dialog.Execute();
  }
  if (result != 1) return;
  PlaceForGraph();
  // Unlike Paste, the command goes on whatever the answer and whether or
  // not the levels were saved.
  if (dirty) {
    if (MessageBox(app_texts::kAskSaveChangedLevels, core_texts::kProgramTitle,
                   win::MB_YESNOCANCEL | win::MB_ICONQUESTION) == win::IDYES) {
      CmSaveAs();
    }
    dirty = false;
  }
  if (data->levelCount != levelCount) data->levelCount = levelCount;
  for (int row = 0; row < kScaleCount; ++row) {
    std::copy(percent[row] + 1, percent[row] + kLevelSlots, data->targetPercent[row] + 1);
  }
  PasteFlow();
}
