// Taking a new score sheet from the clipboard: the Paste command, the signal
// of a second start or the companion program, and the confirmed settings.
#include "app/noks_win.h"
#include "app_texts.h"
#include "core_texts.h"
#include "dialogs/distribution_window.h"
#include "platform/api/modal.h"

bool TNoksWin::PasteFlow() {
  if (dirty) {
    int answer = MessageBox(app_texts::kAskSaveChangedLevels, core_texts::kProgramTitle,
                            win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
    // Only Yes saves, and only a failed save stops; No and Cancel go on.
    if (answer == win::IDYES && !CmSaveAs()) return false;
  }
  clipboardChanged = false;
  if (data->dataPresent && subWinShown) {
    // Its closing clears the flag; the window is still wanted.
    if (subWin && subWin->IsWindow()) subWin->CloseWindow(0);
    subWinShown = true;
  }
  data->ImportScoreSheet();
  if (data->dataPresent && subWinShown) CreateSubWin();
  PlaceForImport();
  firstPaintPending = 1;
  Invalidate(true);
  dirty = false;
  levelFilePath.clear();
  return true;
}

void TNoksWin::CmPaste() { PasteFlow(); }

void TNoksWin::CmCopy() {
  data->CopyResultText();
  clipboardChanged = false;
}

void TNoksWin::CmExit() { CloseWindow(); }

void TNoksWin::CmDistribution() {
  subWinShown = !subWinShown;
  if (data->dataPresent) {
    if (!subWinShown && subWin && subWin->IsWindow()) subWin->CloseWindow(0);
    if (subWinShown) CreateSubWin();
  }
  Invalidate(true);
}
