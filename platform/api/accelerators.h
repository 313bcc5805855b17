// Accelerator tables: keys that give commands. A window that holds a table
// runs every key pressed in it, or in a window it owns, through
// TranslateAccelerator before the key becomes WM_KEYDOWN.
#pragma once

#include <optional>
#include <utility>

#include "platform/api/resource_types.h"
#include "platform/base/hwnd.h"

namespace win {

class TWindow;

class TAccelerators {
 public:
  explicit TAccelerators(TAcceleratorTable table) : table_(std::move(table)) {}

  // The command of the first entry for this virtual key whose modifiers
  // (FSHIFT, FCONTROL, FALT) are exactly the ones held down.
  std::optional<unsigned> Command(unsigned virtualKey, unsigned modifiers) const;

 private:
  TAcceleratorTable table_;
};

// Gives the window the table, also before its real window exists; the table
// goes with the real window (one re-created after Destroy is given it
// again). An empty table takes it away.
void SetAccelerators(TWindow& window, const TAcceleratorTable& table);

// When the key is in the table: a command that is an item of the window's
// menu first sends WM_INITMENUPOPUP for the submenu that holds the item and
// is given only when the item is then neither disabled nor grayed (nor the
// window minimized); a command without a menu item is always given. The
// command is posted as WM_COMMAND with 1 in wParam's high word. True when the
// key was in the table, whether or not the command was given.
bool TranslateAccelerator(HWND window, const TAccelerators& accelerators, unsigned virtualKey,
                          unsigned modifiers);

}  // namespace win
