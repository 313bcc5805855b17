/*
 * Creates menu widgets and their items, and wires them so that a triggered item reaches
 * ChooseMenuItem and an opening submenu reaches NotifyMenuOpening. Templates are walked
 * recursively, one QMenu for each nested level.
 */
#include "menu_builder.h"

#include "menu_handle.h"
#include "menu_item.h"
#include "menu_messages.h"
#include "platform/api/menu.h"

namespace win {

QMenuBar* BuildMenuBar(std::string_view name, const TMenuTemplate& menu) {
  auto* bar = new QMenuBar;
  // Keeps the bar a widget inside its window; otherwise Qt may hand it to the desktop's global
  // menu.
  bar->setNativeMenuBar(false);
  bar->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  AdoptMenuWidget(*bar);
  AddMenuItems(*bar, menu);
  return bar;
}

QMenu* NewPopupMenu() {
  auto* popup = new QMenu;
  AdoptMenuWidget(*popup);
  return popup;
}

QAction& AddMenuItem(QWidget& menu, unsigned id, std::string_view text, unsigned state) {
  // The parent matters beyond ownership: ChooseMenuItem takes the action's parent as the menu that
  // holds the item.
  auto* action = new QAction(&menu);
  SetItemId(*action, id);
  SetItemText(*action, text);
  SetItemState(*action, state);
  QObject::connect(action, &QAction::triggered, action, [action] { ChooseMenuItem(*action); });
  menu.addAction(action);
  return *action;
}

void AddMenuSeparator(QWidget& menu) {
  auto* separator = new QAction(&menu);
  separator->setSeparator(true);
  menu.addAction(separator);
}

QMenu& AddSubmenu(QWidget& menu, std::string_view text) {
  auto* submenu = new QMenu(&menu);
  AdoptMenuWidget(*submenu);
  QAction& item = *submenu->menuAction();
  SetItemId(item, kNoMenuItem);
  SetItemText(item, text);
  SetItemState(item, MF_ENABLED);
  // Pop-ups from NewPopupMenu have no such connection; TrackPopupMenu announces their opening
  // itself.
  QObject::connect(submenu, &QMenu::aboutToShow, submenu,
                   [submenu] { NotifyMenuOpening(*submenu); });
  menu.addAction(&item);
  return *submenu;
}

void AddMenuItems(QWidget& menu, const std::vector<TMenuItemTemplate>& items) {
  for (const TMenuItemTemplate& item : items) {
    // A separator wins over the other fields, and an item with an empty popup list becomes a plain
    // command.
    if (item.separator) {
      AddMenuSeparator(menu);
    } else if (!item.popup.empty()) {
      AddMenuItems(AddSubmenu(menu, item.text), item.popup);
    } else {
      AddMenuItem(menu, static_cast<unsigned>(item.id), item.text, MF_ENABLED);
    }
  }
}

}  // namespace win
