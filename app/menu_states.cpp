// Every item's state and text, set afresh each time a menu of the bar opens.
#include "app/noks_win.h"
#include "platform/api/menu.h"
#include "resource_texts.h"
#include "resources/command_ids.h"

namespace {

constexpr unsigned kNeedsSheet[] = {cmd::kOpen, cmd::kSave, cmd::kSaveAs,      cmd::kPrintGraph,
                                    cmd::kCopy, cmd::kView, cmd::kDistribution};

unsigned Check(bool on) { return win::MF_BYCOMMAND | (on ? win::MF_CHECKED : win::MF_UNCHECKED); }
unsigned Enable(bool on) { return win::MF_BYCOMMAND | (on ? win::MF_ENABLED : win::MF_GRAYED); }

// Checks item first + chosen of a group of three and unchecks the other two.
void CheckOneOfThree(win::TMenu& menu, unsigned first, int chosen) {
  for (int k = 0; k < 3; ++k) menu.CheckMenuItem(first + (chosen + k) % 3, Check(k == 0));
}

}  // namespace

win::LRESULT TNoksWin::EvInitMenuPopup(win::WPARAM, win::LPARAM) {
  if (!menu) return 0;
  menu->EnableMenuItem(cmd::kPaste, Enable(clipboardChanged && ClipboardPort().IsTextAvailable()));
  menu->CheckMenuItem(cmd::kDistribution, Check(subWinShown));
  CheckOneOfThree(*menu, cmd::kCursorBird, cursorSet);
  menu->CheckMenuItem(cmd::kInternet, Check(internetLink));
  menu->ModifyMenu(
      cmd::kView, win::MF_BYCOMMAND | win::MF_STRING, cmd::kView,
      printImage ? resource_texts::kMenuViewStandard : resource_texts::kMenuViewPrintImage);
  for (unsigned id : kNeedsSheet) menu->EnableMenuItem(id, Enable(data->dataPresent));
  CheckOneOfThree(*menu, cmd::kEraSpace, era);
  return 0;
}
