// What the layer keeps on a menu item's QAction: its command id, its Windows
// state and its CP932 text, shown through the action's enabled, checked and
// text properties.
#pragma once

#include <QAction>
#include <string>
#include <string_view>

namespace win {

// The state bits an item keeps: MF_GRAYED, MF_DISABLED, MF_CHECKED.
unsigned ItemStateBits(unsigned flags);

unsigned ItemId(const QAction& action);
void SetItemId(QAction& action, unsigned id);
unsigned ItemState(const QAction& action);
void SetItemState(QAction& action, unsigned state);
std::string ItemText(const QAction& action);
void SetItemText(QAction& action, std::string_view text);
// Neither disabled nor grayed.
bool IsChoosable(const QAction& action);

}  // namespace win
