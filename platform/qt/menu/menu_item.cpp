/*
 * Stores an item's id, state and CP932 text as dynamic properties of its QAction and mirrors state
 * and text into what Qt shows. The properties are what the getters read, so changes Qt makes to
 * the action itself do not alter them.
 */
#include "menu_item.h"

#include "platform/api/menu.h"
#include "platform/host/encoding.h"

namespace win {
namespace {

constexpr char kIdProperty[] = "win.id";
constexpr char kStateProperty[] = "win.state";
constexpr char kTextProperty[] = "win.text";
constexpr unsigned kStateMask = MF_GRAYED | MF_DISABLED | MF_CHECKED;

}  // namespace

unsigned ItemStateBits(unsigned flags) { return flags & kStateMask; }

// An item without the property, such as a separator fresh from AddMenuSeparator, reads as 0.
unsigned ItemId(const QAction& action) { return action.property(kIdProperty).toUInt(); }

void SetItemId(QAction& action, unsigned id) { action.setProperty(kIdProperty, id); }

unsigned ItemState(const QAction& action) { return action.property(kStateProperty).toUInt(); }

// Qt has no disabled-but-not-grayed item, so MF_DISABLED grays as well. Only
// a checked item is checkable: Fusion draws an empty box beside the others.
void SetItemState(QAction& action, unsigned state) {
  // Callers pass whole flag words; bits such as MF_BYPOSITION are dropped here before the state is
  // stored.
  state = ItemStateBits(state);
  action.setProperty(kStateProperty, state);
  action.setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
  const bool checked = state & MF_CHECKED;
  action.setCheckable(checked);
  action.setChecked(checked);
}

std::string ItemText(const QAction& action) {
  return action.property(kTextProperty).toByteArray().toStdString();
}

void SetItemText(QAction& action, std::string_view text) {
  // The original bytes are kept beside the converted text, so ItemText returns exactly what was
  // set.
  action.setProperty(kTextProperty, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  action.setText(QString::fromStdString(Cp932ToUtf8(text)));
}

bool IsChoosable(const QAction& action) { return !(ItemState(action) & (MF_GRAYED | MF_DISABLED)); }

}  // namespace win
