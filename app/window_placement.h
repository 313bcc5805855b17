// Where a stored window position puts the window: kept while its caption
// lies on some screen, else moved onto the nearest one.
#pragma once

#include <span>

#include "platform/base/geometry.h"

// `at` and `size` are the outer frame's; the caption is the frame's top
// `captionHeight` pixels. Without screens the position is kept.
win::TPoint PlaceOnAScreen(win::TPoint at, win::TSize size, int captionHeight,
                           std::span<const win::TRect> screens);
