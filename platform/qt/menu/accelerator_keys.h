// Key presses as accelerator keys.
#pragma once

#include <QKeyEvent>
#include <QObject>

namespace win {

// A key pressed in a program window goes through the accelerators of the
// first window up its owner chain that holds a table; true when it was an
// accelerator key. Keys for a modal box or an open menu are left alone.
bool TranslateKeyPress(QObject* receiver, const QKeyEvent& event);

}  // namespace win
