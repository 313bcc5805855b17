/*
 * Finds items by a recursive search for a command id or by direct index, and returns the item with
 * the menu that holds it.
 */
#include "menu_lookup.h"

#include <QMenu>

#include "menu_item.h"
#include "platform/api/menu.h"

namespace win {
namespace {

std::optional<TMenuItemPlace> FindByCommand(QWidget& menu, unsigned id) {
  for (QAction* action : menu.actions()) {
    if (QMenu* submenu = action->menu()) {
      // A submenu's own item is never a match, only what lies inside it; of duplicate ids the
      // first in menu order wins.
      if (auto found = FindByCommand(*submenu, id)) return found;
    } else if (!action->isSeparator() && ItemId(*action) == id) {
      return TMenuItemPlace{&menu, action};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TMenuItemPlace> FindMenuItem(QWidget& menu, unsigned item, unsigned flags) {
  if (!(flags & MF_BYPOSITION)) return FindByCommand(menu, item);
  const QList<QAction*> actions = menu.actions();
  if (item >= static_cast<unsigned>(actions.size())) return std::nullopt;
  return TMenuItemPlace{&menu, actions[static_cast<qsizetype>(item)]};
}

}  // namespace win
