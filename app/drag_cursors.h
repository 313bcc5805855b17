// The drag cursors handed to the layer: each picture compiled into the
// program with its hot spot. The program registers them at start, as tests
// of the cursors do.
#pragma once

#include <span>
#include <string>

#include "platform/api/cursor.h"
#include "platform/api/resource_bytes.h"
#include "resources/cursor_hotspots.h"

inline void RegisterDragCursors() {
  for (const resources::TCursorResource& cursor : resources::kDragCursors) {
    const std::string png = win::ResourceBytes("cursors/" + std::string(cursor.file));
    win::RegisterCursorResource(
        cursor.name, std::span(reinterpret_cast<const unsigned char*>(png.data()), png.size()),
        {cursor.hotX, cursor.hotY});
  }
}
