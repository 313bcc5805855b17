/*
 * Carries out the item operations on a menu by resolving the stored handle to its live widget on
 * each call, finding the item there and reading or changing what is kept on its QAction. A handle
 * whose widget is gone, or an item that is not found, gives the call's failure value, such as -1,
 * kNoMenuItem, nullptr, false or an empty string.
 */
#include "platform/api/menu.h"

#include <QMenu>

#include "menu_builder.h"
#include "menu_handle.h"
#include "menu_item.h"
#include "menu_lookup.h"

namespace win {
namespace {

std::optional<TMenuItemPlace> Find(HMENU menu, unsigned item, unsigned flags) {
  QWidget* widget = MenuWidget(menu);
  if (!widget) return std::nullopt;
  return FindMenuItem(*widget, item, flags);
}

QAction* ActionAt(HMENU menu, int position) {
  // A negative position names no item and is refused before the cast, which would turn -1 into
  // 4294967295.
  const auto place =
      position < 0 ? std::nullopt : Find(menu, static_cast<unsigned>(position), MF_BYPOSITION);
  return place ? place->action : nullptr;
}

}  // namespace

TMenu::TMenu(HWND window) : handle_(GetMenu(window)) {}

bool TMenu::IsOK() const { return MenuWidget(handle_) != nullptr; }

int TMenu::GetMenuItemCount() const {
  const QWidget* widget = MenuWidget(handle_);
  return widget ? static_cast<int>(widget->actions().size()) : -1;
}

unsigned TMenu::GetMenuItemID(int position) const {
  const QAction* action = ActionAt(handle_, position);
  // A submenu has no command id, so it answers like a position that does not exist; a separator
  // answers 0.
  if (!action || action->menu()) return kNoMenuItem;
  return action->isSeparator() ? 0 : ItemId(*action);
}

HMENU TMenu::GetSubMenu(int position) const {
  const QAction* action = ActionAt(handle_, position);
  return action ? ToHmenu(action->menu()) : nullptr;
}

unsigned TMenu::EnableMenuItem(unsigned item, unsigned flags) {
  const auto place = Find(handle_, item, flags);
  if (!place) return kNoMenuItem;
  constexpr unsigned kEnableBits = MF_GRAYED | MF_DISABLED;
  const unsigned state = ItemState(*place->action);
  // Only the enable bits are replaced, so a check mark stays. A checked, enabled item given
  // MF_GRAYED ends up checked and grayed, and the call returns 0, its former enable bits.
  SetItemState(*place->action, (state & ~kEnableBits) | (flags & kEnableBits));
  return state & kEnableBits;
}

unsigned TMenu::CheckMenuItem(unsigned item, unsigned flags) {
  const auto place = Find(handle_, item, flags);
  if (!place) return kNoMenuItem;
  const unsigned state = ItemState(*place->action);
  SetItemState(*place->action, (state & ~MF_CHECKED) | (flags & MF_CHECKED));
  return state & MF_CHECKED;
}

bool TMenu::ModifyMenu(unsigned item, unsigned flags, unsigned newId, std::string_view text) {
  const auto place = Find(handle_, item, flags);
  // An item that opens a submenu cannot be changed here, and no item can be turned into one.
  if (!place || place->action->menu() || (flags & MF_POPUP)) return false;
  QAction& action = *place->action;
  const bool separator = flags & MF_SEPARATOR;
  action.setSeparator(separator);
  SetItemId(action, separator ? 0 : newId);
  SetItemText(action, separator ? std::string_view() : text);
  // The state is replaced as a whole, unlike in EnableMenuItem and CheckMenuItem: leaving out
  // MF_CHECKED removes an existing check mark.
  SetItemState(action, flags);
  return true;
}

unsigned TMenu::GetMenuState(unsigned item, unsigned flags) const {
  const auto place = Find(handle_, item, flags);
  if (!place) return kNoMenuItem;
  const QAction& action = *place->action;
  unsigned state = ItemState(action);
  if (action.isSeparator()) state |= MF_SEPARATOR;
  if (const QMenu* submenu = action.menu()) {
    // The submenu's item count goes into the second byte, so three items add 0x300. Only eight
    // bits of the count are kept: 256 items read as 0.
    state |= MF_POPUP | (static_cast<unsigned>(submenu->actions().size()) & 0xFF) << 8;
  }
  return state;
}

std::string TMenu::GetMenuString(unsigned item, unsigned flags) const {
  const auto place = Find(handle_, item, flags);
  return place ? ItemText(*place->action) : std::string();
}

bool TMenu::AppendMenu(unsigned flags, unsigned id, std::string_view text) {
  QWidget* widget = MenuWidget(handle_);
  if (!widget || (flags & MF_POPUP)) return false;
  if (flags & MF_SEPARATOR) {
    AddMenuSeparator(*widget);
  } else {
    // The flags can go in whole, since SetItemState drops the bits that are not item state.
    AddMenuItem(*widget, id, text, flags);
  }
  return true;
}

}  // namespace win
