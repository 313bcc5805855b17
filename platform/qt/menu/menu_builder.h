// Building menus: items, separators and submenus as QActions and QMenus that
// report to their window, and a whole menu bar from a menu template.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <string_view>
#include <vector>

#include "platform/api/resource_types.h"

namespace win {

// A menu bar named after its resource.
QMenuBar* BuildMenuBar(std::string_view name, const TMenuTemplate& menu);
// A pop-up of its own, without a parent.
QMenu* NewPopupMenu();

QAction& AddMenuItem(QWidget& menu, unsigned id, std::string_view text, unsigned state);
void AddMenuSeparator(QWidget& menu);
QMenu& AddSubmenu(QWidget& menu, std::string_view text);
void AddMenuItems(QWidget& menu, const std::vector<TMenuItemTemplate>& items);

}  // namespace win
