// Confining the pointer to a rectangle of the screen. On X11 the display
// confines it; elsewhere every mouse event outside the rectangle is brought
// back into it and the pointer is moved there.
#pragma once

#include <functional>

#include "platform/base/geometry.h"

namespace win {

// Right and bottom lie just outside the rectangle; a rectangle of zero height
// (or width) keeps the pointer on its top row (left column). nullptr releases
// the confinement. A pointer outside the new rectangle moves into it.
bool ClipCursor(const TRect* screenRect);
void ReleaseCursorClip();
// The rectangle in force; false when the pointer moves freely.
bool GetClipCursor(TRect& screenRect);

// The layer releases a confinement by itself when the application loses the
// focus or a modal box opens, and then calls this handler, so that a drag cut
// short can end. At the application's end it releases without calling it.
void SetClipCursorLostHandler(std::function<void()> handler);

}  // namespace win
