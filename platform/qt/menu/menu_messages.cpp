#include "menu_messages.h"

#include <algorithm>

#include "menu_handle.h"
#include "menu_item.h"
#include "platform/api/menu.h"
#include "platform/api/messages.h"

namespace win {
namespace {

constexpr char kChosenProperty[] = "win.chosen";
constexpr char kSilentProperty[] = "win.silent";

QMenu& RootMenu(QMenu& menu) {
  QMenu* root = &menu;
  while (auto* parent = qobject_cast<QMenu*>(root->parentWidget())) root = parent;
  return *root;
}

bool IsTracking(const QMenu& root) { return root.property(kChosenProperty).isValid(); }

// Inside a tracked pop-up a programmatic trigger leaves the menus open, so
// they are closed here as a click would close them.
void CloseUpTo(QMenu& menu, QMenu& root) {
  for (QMenu* open = &menu; open; open = qobject_cast<QMenu*>(open->parentWidget())) {
    open->hide();
    if (open == &root) break;
  }
}

}  // namespace

void SendInitMenuPopup(HWND owner, QMenu& menu) {
  const QWidget* holder = menu.parentWidget();
  const qsizetype position = holder ? holder->actions().indexOf(menu.menuAction()) : 0;
  SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(ToHmenu(&menu)),
              static_cast<LPARAM>(std::max<qsizetype>(position, 0)));
}

void NotifyMenuOpening(QMenu& menu) {
  if (RootMenu(menu).property(kSilentProperty).toBool()) return;
  if (const HWND owner = MenuOwner(menu)) SendInitMenuPopup(owner, menu);
}

// Qt toggles a checkable action before it reports the trigger; the program
// alone sets check marks, so the item's own state is put back first.
void ChooseMenuItem(QAction& action) {
  SetItemState(action, ItemState(action));
  auto* holder = qobject_cast<QWidget*>(action.parent());
  if (!holder || !IsChoosable(action)) return;
  if (auto* menu = qobject_cast<QMenu*>(holder); menu && IsTracking(RootMenu(*menu))) {
    QMenu& root = RootMenu(*menu);
    root.setProperty(kChosenProperty, ItemId(action));
    CloseUpTo(*menu, root);
    return;
  }
  PostMessage(MenuOwner(*holder), WM_COMMAND, ItemId(action), 0);
}

void BeginTracking(QMenu& popup, bool notify) {
  popup.setProperty(kChosenProperty, 0u);
  popup.setProperty(kSilentProperty, !notify);
}

unsigned EndTracking(QMenu& popup) {
  const unsigned chosen = popup.property(kChosenProperty).toUInt();
  popup.setProperty(kChosenProperty, QVariant());
  return chosen;
}

}  // namespace win
