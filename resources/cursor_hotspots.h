// The thirty drag cursors: resource name, picture file in cursors/ and hot
// spot in the 32 x 32 picture. Three sets of ten (chick, rocket, upward
// arrow); the first cursor of a set shows the figure alone, cursor k of a set
// adds the level numbers k and k + 1.
#pragma once

#include <array>
#include <string_view>

namespace resources {

struct TCursorResource {
  std::string_view name;
  std::string_view file;
  int hotX;
  int hotY;
};

inline constexpr int kCursorSize = 32;
inline constexpr int kCursorsPerSet = 10;

inline constexpr std::array<TCursorResource, 30> kDragCursors = {{
    {"IDC_CURSOR_1", "IDC_CURSOR_1.png", 0, 16},   {"IDC_CURSOR_2", "IDC_CURSOR_2.png", 8, 0},
    {"IDC_CURSOR_3", "IDC_CURSOR_3.png", 8, 0},    {"IDC_CURSOR_4", "IDC_CURSOR_4.png", 8, 0},
    {"IDC_CURSOR_5", "IDC_CURSOR_5.png", 8, 0},    {"IDC_CURSOR_6", "IDC_CURSOR_6.png", 8, 0},
    {"IDC_CURSOR_7", "IDC_CURSOR_7.png", 8, 0},    {"IDC_CURSOR_8", "IDC_CURSOR_8.png", 8, 0},
    {"IDC_CURSOR_9", "IDC_CURSOR_9.png", 8, 0},    {"IDC_CURSOR_10", "IDC_CURSOR_10.png", 8, 0},
    {"IDC_CURSOR_11", "IDC_CURSOR_11.png", 0, 0},  {"IDC_CURSOR_12", "IDC_CURSOR_12.png", 0, 0},
    {"IDC_CURSOR_13", "IDC_CURSOR_13.png", 0, 0},  {"IDC_CURSOR_14", "IDC_CURSOR_14.png", 0, 0},
    {"IDC_CURSOR_15", "IDC_CURSOR_15.png", 0, 0},  {"IDC_CURSOR_16", "IDC_CURSOR_16.png", 0, 0},
    {"IDC_CURSOR_17", "IDC_CURSOR_17.png", 0, 0},  {"IDC_CURSOR_18", "IDC_CURSOR_18.png", 0, 0},
    {"IDC_CURSOR_19", "IDC_CURSOR_19.png", 0, 0},  {"IDC_CURSOR_20", "IDC_CURSOR_20.png", 0, 0},
    {"IDC_CURSOR_21", "IDC_CURSOR_21.png", 16, 0}, {"IDC_CURSOR_22", "IDC_CURSOR_22.png", 16, 0},
    {"IDC_CURSOR_23", "IDC_CURSOR_23.png", 16, 0}, {"IDC_CURSOR_24", "IDC_CURSOR_24.png", 16, 0},
    {"IDC_CURSOR_25", "IDC_CURSOR_25.png", 16, 0}, {"IDC_CURSOR_26", "IDC_CURSOR_26.png", 16, 0},
    {"IDC_CURSOR_27", "IDC_CURSOR_27.png", 16, 0}, {"IDC_CURSOR_28", "IDC_CURSOR_28.png", 16, 0},
    {"IDC_CURSOR_29", "IDC_CURSOR_29.png", 16, 0}, {"IDC_CURSOR_30", "IDC_CURSOR_30.png", 16, 0},
}};

// The cursor of that resource name, or nullptr.
constexpr const TCursorResource* FindDragCursor(std::string_view name) {
  for (const TCursorResource& cursor : kDragCursors) {
    if (cursor.name == name) return &cursor;
  }
  return nullptr;
}

}  // namespace resources
