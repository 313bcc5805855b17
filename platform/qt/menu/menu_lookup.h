// Finding a menu item the way the item operations name it.
#pragma once

#include <QAction>
#include <QWidget>
#include <optional>

namespace win {

struct TMenuItemPlace {
  QWidget* holder;  // the menu the item is in
  QAction* action;
};

// item is a command id (MF_BYCOMMAND: this menu and its submenus, depth
// first) or a position in this menu (MF_BYPOSITION).
std::optional<TMenuItemPlace> FindMenuItem(QWidget& menu, unsigned item, unsigned flags);

}  // namespace win
