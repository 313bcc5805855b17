#include <QMenu>

#include "menu_builder.h"
#include "menu_handle.h"
#include "menu_messages.h"
#include "platform/api/menu.h"
#include "platform/api/messages.h"

namespace win {
namespace {

// The top left that puts the menu's edges where the TPM_*ALIGN flags ask.
QPoint AlignedTopLeft(const QMenu& menu, unsigned flags, int x, int y) {
  const QSize size = menu.sizeHint();
  if (flags & TPM_CENTERALIGN) {
    x -= size.width() / 2;
  } else if (flags & TPM_RIGHTALIGN) {
    x -= size.width();
  }
  if (flags & TPM_VCENTERALIGN) {
    y -= size.height() / 2;
  } else if (flags & TPM_BOTTOMALIGN) {
    y -= size.height();
  }
  return {x, y};
}

}  // namespace

TPopupMenu::TPopupMenu() : TMenu(ToHmenu(NewPopupMenu())) {}

TPopupMenu::~TPopupMenu() { delete MenuWidget(handle_); }

// The owner hears of the opening before the menu's size is taken, since its
// WM_INITMENUPOPUP handler may change the items.
int TPopupMenu::TrackPopupMenu(unsigned flags, int x, int y, int, HWND owner, const TRect*) {
  auto* menu = qobject_cast<QMenu*>(MenuWidget(handle_));
  if (!menu) return 0;
  const bool notify = !(flags & TPM_NONOTIFY);
  if (notify) SendInitMenuPopup(owner, *menu);
  SetMenuOwner(*menu, owner);
  BeginTracking(*menu, notify);
  menu->exec(AlignedTopLeft(*menu, flags, x, y));
  const unsigned chosen = EndTracking(*menu);
  if (flags & TPM_RETURNCMD) return static_cast<int>(chosen);
  if (chosen != 0) PostMessage(owner, WM_COMMAND, chosen, 0);
  return 1;
}

}  // namespace win
