// The cursor-set and era options, and the help commands.
#include "app/noks_win.h"
#include "platform/api/help.h"

void TNoksWin::ChooseCursorSet(int set) {
  cursorSet = set;
  BuildCursorNames();
}

// The stamp line shows the new era at the next tick; its strip is cleared
// now so that the print-image view redraws it then.
void TNoksWin::ChooseEra(int chosen) {
  era = chosen;
  if (printImage) InvalidateRect(StampStrip(), true);
}

void TNoksWin::OpenHelp(unsigned long context) {
  win::WinHelp(GetHandle(), helpPath, win::HELP_CONTEXT, context);
}

void TNoksWin::CmHelpTopics() { win::WinHelp(GetHandle(), helpPath, win::HELP_FINDER, 0); }
