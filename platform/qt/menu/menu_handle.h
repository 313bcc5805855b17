// A menu handle is the menu's widget: a QMenuBar or a QMenu.
#pragma once

#include <QWidget>

#include "platform/api/menu.h"
#include "platform/base/hwnd.h"

namespace win {

HMENU ToHmenu(QWidget* menu);
// The live menu behind the handle, or nullptr when there is none (any more).
QWidget* MenuWidget(HMENU menu);
// Makes a new menu widget known to MenuWidget for as long as it lives, in
// the menus' font.
void AdoptMenuWidget(QWidget& menu);

// The window that gets the menu's messages: the owner a tracked pop-up was
// given, else the program window the menu bar is in.
HWND MenuOwner(const QWidget& menu);
void SetMenuOwner(QWidget& menu, HWND owner);

}  // namespace win
