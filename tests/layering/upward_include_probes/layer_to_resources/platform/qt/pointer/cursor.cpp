// A layer source that takes the program's cursors from its resources.
#include "resources/cursor_hotspots.h"
