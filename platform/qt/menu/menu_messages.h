// The messages menus send their window: WM_INITMENUPOPUP before a menu
// shows, WM_COMMAND for a chosen item.
#pragma once

#include <QAction>
#include <QMenu>

#include "platform/base/hwnd.h"

namespace win {

// lParam is the menu's position in the menu that holds it (0 for a tracked
// pop-up of its own).
void SendInitMenuPopup(HWND owner, QMenu& menu);
// What aboutToShow of a submenu does: tells its owner.
void NotifyMenuOpening(QMenu& menu);
// What triggering an item does: a choosable item's command is posted to the
// owner, or, inside a tracked pop-up, kept for the tracking to hand out and
// the pop-up closed.
void ChooseMenuItem(QAction& action);

// A tracked pop-up collects the chosen id instead of posting it; notify says
// whether its submenus send WM_INITMENUPOPUP.
void BeginTracking(QMenu& popup, bool notify);
// The id chosen since BeginTracking, 0 when none.
unsigned EndTracking(QMenu& popup);

}  // namespace win
