#include "platform/api/accelerators.h"

#include <QMenu>
#include <algorithm>

#include "accelerator_registry.h"
#include "menu_event_filter.h"
#include "menu_handle.h"
#include "menu_item.h"
#include "menu_lookup.h"
#include "menu_messages.h"
#include "platform/api/menu.h"
#include "platform/api/messages.h"
#include "platform/api/window.h"
#include "platform/qt/window_host.h"

namespace win {
namespace {

constexpr unsigned kModifierMask = FSHIFT | FCONTROL | FALT;
// wParam's high word of a WM_COMMAND that comes from an accelerator.
constexpr WPARAM kFromAccelerator = WPARAM{1} << 16;

// Whether a command that is a menu item may be given: the window hears of
// the opening of the submenu that holds it first, as if it were opened.
bool MenuItemAllows(HWND window, unsigned command) {
  QWidget* bar = MenuWidget(GetMenu(window));
  if (!bar) return true;
  const auto place = FindMenuItem(*bar, command, MF_BYCOMMAND);
  if (!place) return true;
  const TWindow* owner = WindowFromHwnd(window);
  if (owner && owner->IsIconic()) return false;
  if (auto* holder = qobject_cast<QMenu*>(place->holder)) SendInitMenuPopup(window, *holder);
  bar = MenuWidget(GetMenu(window));
  const auto after = bar ? FindMenuItem(*bar, command, MF_BYCOMMAND) : std::nullopt;
  return after && IsChoosable(*after->action);
}

}  // namespace

std::optional<unsigned> TAccelerators::Command(unsigned virtualKey, unsigned modifiers) const {
  const auto found =
      std::find_if(table_.begin(), table_.end(), [&](const TAcceleratorEntry& entry) {
        return entry.key == virtualKey &&
               (entry.modifiers & kModifierMask) == (modifiers & kModifierMask);
      });
  if (found == table_.end()) return std::nullopt;
  return static_cast<unsigned>(found->command);
}

void SetAccelerators(TWindow& window, const TAcceleratorTable& table) {
  StoreWindowAccelerators(window, table);
  EnsureMenuEventFilter();
}

bool TranslateAccelerator(HWND window, const TAccelerators& accelerators, unsigned virtualKey,
                          unsigned modifiers) {
  const std::optional<unsigned> command = accelerators.Command(virtualKey, modifiers);
  if (!command) return false;
  if (MenuItemAllows(window, *command)) {
    PostMessage(window, WM_COMMAND, kFromAccelerator | *command, 0);
  }
  return true;
}

}  // namespace win
