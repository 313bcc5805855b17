// F1 while a menu is open: the menu's owner window gets WM_HELP, as from
// the system, and decides what happens; the menu stays open.
#pragma once

#include <QKeyEvent>
#include <QObject>

namespace win {

// True when the key was F1 for an open menu and WM_HELP was sent.
bool SendMenuHelp(QObject* receiver, const QKeyEvent& event);

}  // namespace win
