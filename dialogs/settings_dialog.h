// The settings dialog "IDD_DIALOG_2": the level count in force, the target
// percentages of both level counts and the main window's width, with the
// average level the percentages of the selected level count imply.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/level_scale.h"
#include "core/noks_data.h"
#include "dialogs/notifying_controls.h"
#include "platform/api/controls.h"
#include "platform/api/dialog.h"

class TSetteiDialog : public win::TDialog {
 public:
  // levelCount and percent are the caller's copies of the record's level
  // count and of its two targetPercent rows (the 5-level row first); they
  // are written only by an accepted OK. windowWidth is the main window's,
  // written by every accepted Apply. helpPath is the main window's help.
  TSetteiDialog(win::TWindow* parent, std::string_view templateName, int* levelCount,
                int (*percent)[kLevelSlots], float* windowWidth, std::string helpPath);
  ~TSetteiDialog() override;

  // 1 when OK closed the dialog with accepted values, else 2.
  int Execute() override;

  static const win::TResponseTable responseTable;

 protected:
  void SetupWindow() override;
  void CmOk() override;
  void CmCancel() override;
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  void CmApply() { Apply(); }
  void CmHelp();
  win::LRESULT EvEnableApply(win::WPARAM, win::LPARAM);
  win::LRESULT EvApplyNow(win::WPARAM, win::LPARAM);

  void Apply();
  void TakeLevelSet();
  bool ReadPercentages(int (&values)[kScaleCount][kLevelSlots]) const;
  void StoreWidth(float width);
  void StorePercentages(const int (&values)[kScaleCount][kLevelSlots]);
  void ComputeExpectedAverages();
  void ShowAverage();
  void FocusTopEdit();
  int LevelCount() const { return RowLevels(levelSetIndex); }
  TUserEdit& Edit(int row, int level) const;

  // Fields; arrays of levels are indexed 1..5 and 1..10, entry 0 unused.
  std::unique_ptr<TUserEdit> fiveLevelEdits[6];
  std::unique_ptr<TUserEdit> tenLevelEdits[11];
  std::unique_ptr<TUserEdit> widthEdit;
  std::string helpPath;
  std::unique_ptr<TUserList> levelList;
  std::unique_ptr<win::TEdit> averageDisplay;
  std::unique_ptr<win::TButton> applyButton;
  int percent[kScaleCount][kLevelSlots] = {};
  int levelSetIndex = ScaleRow(10);
  int (*callerPercent)[kLevelSlots];
  int* callerLevelCount;
  int dialogResult = 2;
  float expectedAverage[kScaleCount] = {};
  float* windowWidth;
  bool valuesValid = false;
};
