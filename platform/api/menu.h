// Menus: a frame window's menu bar, built from the menu resource the window
// assigned, and pop-up menus the program fills and tracks. An item is named
// by its command id (MF_BYCOMMAND, found in submenus too) or by its position
// in the menu at hand (MF_BYPOSITION). Texts are CP932, with "&" before the
// mnemonic and "\t" before the accelerator shown at the right; the shown
// accelerator is text only, the keys themselves are in accelerators.h.
//
// Opening a menu sends WM_INITMENUPOPUP to its window before it shows
// (wParam the menu's handle, lParam its position in the menu that holds it);
// choosing an item posts WM_COMMAND with the item's id, so that it arrives
// once the menu has closed. Disabled or grayed items cannot be chosen.
#pragma once

#include <string>
#include <string_view>

// The keys that give commands belong with the menus they name.
#include "platform/api/accelerators.h"
#include "platform/api/resource_types.h"
#include "platform/base/geometry.h"
#include "platform/base/hwnd.h"

namespace win {

struct HMENU__;  // NOLINT(bugprone-reserved-identifier): the handle's Windows name
using HMENU = HMENU__*;

inline constexpr unsigned WM_INITMENUPOPUP = 0x0117;

// How an item is named.
inline constexpr unsigned MF_BYCOMMAND = 0x0000;
inline constexpr unsigned MF_BYPOSITION = 0x0400;
// Item states and kinds.
inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned MF_UNCHECKED = 0x0000;
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_SEPARATOR = 0x0800;
// What the item operations answer for an item that does not exist.
inline constexpr unsigned kNoMenuItem = 0xFFFFFFFF;

// TrackPopupMenu flags.
inline constexpr unsigned TPM_LEFTBUTTON = 0x0000;
inline constexpr unsigned TPM_RIGHTBUTTON = 0x0002;
inline constexpr unsigned TPM_LEFTALIGN = 0x0000;
inline constexpr unsigned TPM_CENTERALIGN = 0x0004;
inline constexpr unsigned TPM_RIGHTALIGN = 0x0008;
inline constexpr unsigned TPM_TOPALIGN = 0x0000;
inline constexpr unsigned TPM_VCENTERALIGN = 0x0010;
inline constexpr unsigned TPM_BOTTOMALIGN = 0x0020;
inline constexpr unsigned TPM_NONOTIFY = 0x0080;
inline constexpr unsigned TPM_RETURNCMD = 0x0100;

// Makes a menu loadable by name (TFrameWindow::AssignMenu). The template's
// texts are resource data and must live for the whole run.
void RegisterMenuResource(std::string_view name, const TMenuTemplate& menu);

// The window's menu bar, built from the resource its frame assigned when it
// is first asked for or the window first shows; nullptr when the window has
// none (no frame, no menu assigned, or a name never registered).
HMENU GetMenu(HWND window);

class TMenu {
 public:
  // Wraps a menu; the menu stays with whoever owns it.
  explicit TMenu(HMENU menu) : handle_(menu) {}
  // Wraps the window's menu bar (GetMenu).
  explicit TMenu(HWND window);
  virtual ~TMenu() = default;

  HMENU GetHandle() const { return handle_; }
  // False once the menu is gone (its window destroyed).
  bool IsOK() const;

  int GetMenuItemCount() const;
  // The id of the item at the position: 0 for a separator, kNoMenuItem for a
  // submenu or a position outside the menu.
  unsigned GetMenuItemID(int position) const;
  HMENU GetSubMenu(int position) const;

  // flags: MF_BYCOMMAND or MF_BYPOSITION with MF_ENABLED, MF_GRAYED and
  // MF_DISABLED. Returns the previous MF_GRAYED | MF_DISABLED bits.
  unsigned EnableMenuItem(unsigned item, unsigned flags);
  // flags: MF_BY... with MF_CHECKED or MF_UNCHECKED; returns the previous
  // MF_CHECKED bit.
  unsigned CheckMenuItem(unsigned item, unsigned flags);
  // Replaces the item where it stands: MF_STRING with the new id and text,
  // or MF_SEPARATOR; its state becomes the MF_GRAYED, MF_DISABLED and
  // MF_CHECKED bits of flags. A submenu item cannot be replaced.
  bool ModifyMenu(unsigned item, unsigned flags, unsigned newId, std::string_view text = {});
  // MF_GRAYED, MF_DISABLED, MF_CHECKED and MF_SEPARATOR; for a submenu
  // MF_POPUP with its item count in bits 8 to 15.
  unsigned GetMenuState(unsigned item, unsigned flags = MF_BYCOMMAND) const;
  std::string GetMenuString(unsigned item, unsigned flags = MF_BYCOMMAND) const;
  // MF_STRING (with MF_GRAYED, MF_DISABLED, MF_CHECKED) or MF_SEPARATOR.
  bool AppendMenu(unsigned flags, unsigned id = 0, std::string_view text = {});

 protected:
  HMENU handle_;
};

// A pop-up menu of its own, empty at first, destroyed with the object.
class TPopupMenu : public TMenu {
 public:
  TPopupMenu();
  ~TPopupMenu() override;
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  // Shows the menu at the screen point (placed by the TPM_*ALIGN flags) and
  // returns when it has closed. Before it shows, the owner gets
  // WM_INITMENUPOPUP unless TPM_NONOTIFY. A chosen item is posted to the
  // owner as WM_COMMAND and 1 is returned; with TPM_RETURNCMD nothing is
  // posted and the chosen id (0 when dismissed) is returned. reserved and
  // rect are accepted for the interface's sake.
  int TrackPopupMenu(unsigned flags, int x, int y, int reserved, HWND owner,
                     const TRect* rect = nullptr);
  int TrackPopupMenu(unsigned flags, const TPoint& point, int reserved, HWND owner,
                     const TRect* rect = nullptr) {
    return TrackPopupMenu(flags, point.x, point.y, reserved, owner, rect);
  }
};

}  // namespace win
