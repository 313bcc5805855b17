// The thirty 32 x 32 drag cursors, in the order of the cursor table.
#pragma once

#include <QImage>

// Cursor `index` (0 to 29): set index / 10, number k = index % 10 of the set.
QImage DrawDragCursor(int index);
