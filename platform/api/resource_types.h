// Resources compiled into the program as data: menu templates, accelerator
// tables and dialog templates. Texts are CP932; dialog coordinates are dialog
// units.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/windows_types.h"

namespace win {

struct TMenuItemTemplate {
  int id = 0;                            // 0 for a separator or a submenu
  std::string_view text;                 // "\t" separates the accelerator shown at the right
  std::vector<TMenuItemTemplate> popup;  // items of a submenu
  bool separator = false;
};

// The menu bar: one popup per top-level entry.
using TMenuTemplate = std::vector<TMenuItemTemplate>;

// Accelerator modifiers; every key is a virtual-key code.
inline constexpr unsigned FSHIFT = 0x04;
inline constexpr unsigned FCONTROL = 0x08;
inline constexpr unsigned FALT = 0x10;

struct TAcceleratorEntry {
  unsigned modifiers;
  unsigned key;
  int command;
};

using TAcceleratorTable = std::vector<TAcceleratorEntry>;

enum class TControlKind {
  StaticLeft,
  StaticCentered,
  StaticRight,
  Edit,
  PushButton,
  DefaultPushButton,
  Icon,
  Bitmap,
  ListBox,
  GroupBox,
};

// Control styles beyond the kind.
inline constexpr unsigned kBorder = 0x1;
inline constexpr unsigned kTabStop = 0x2;
inline constexpr unsigned kGroup = 0x4;
inline constexpr unsigned kHidden = 0x8;
inline constexpr unsigned kCenterImage = 0x10;
inline constexpr unsigned kDisabled = 0x20;
// Edits: the user cannot change the text; the text is centred.
inline constexpr unsigned kReadOnly = 0x40;
inline constexpr unsigned kCenterText = 0x80;

struct TControlTemplate {
  TControlKind kind;
  int id;                           // -1 for controls without one
  std::string_view text;            // CP932 text, or the resource name of an icon or bitmap
  int x, y, width = 0, height = 0;  // icons without a size take the icon's own
  unsigned style = 0;
};

// Dialog styles.
inline constexpr unsigned kSystemMenu = 0x1;
inline constexpr unsigned kContextHelp = 0x2;

struct TDialogTemplate {
  std::string_view name;
  std::string_view caption;
  int width, height;
  std::string_view fontFace;  // CP932
  int fontPoints;
  unsigned style;
  std::vector<TControlTemplate> controls;
};

}  // namespace win
