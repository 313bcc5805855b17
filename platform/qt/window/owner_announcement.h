// Tells the X11 window manager again whom an owned window belongs to.
#pragma once

class QWidget;

namespace win {

// Writes the owned window's WM_TRANSIENT_FOR anew. Qt writes it when the
// owned window is shown; a window manager that met the owned window before
// its owner cannot resolve it then, and learns it from this change. Does
// nothing on other displays.
void AnnounceOwner(QWidget& owned, QWidget& owner);

}  // namespace win
