// The main window's state that tests set beside what the teacher does: the
// few writes they make straight into its fields, named for what they stand for.
#pragma once

#include <string>

#include "app/noks_win.h"

// The levels on the graph differ from their level file (a drag not saved yet),
// or match it.
inline void MarkLevelsUnsaved(TNoksWin& window) { window.dirty = true; }
inline void MarkLevelsSaved(TNoksWin& window) { window.dirty = false; }

// The level file the window took its levels from, as if it had opened it.
inline void SetLevelFile(TNoksWin& window, const std::string& path) { window.levelFilePath = path; }

// The boundary being dragged (0: none), as if the button were held on it.
inline void SetDraggedBoundary(TNoksWin& window, int level) { window.dragLevel = level; }
