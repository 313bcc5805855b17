/*
 * Turns menu widgets into handles and back, and finds the window a menu reports to. A set of live
 * widgets, filled by AdoptMenuWidget and emptied as the widgets are destroyed, decides whether a
 * handle still counts.
 */
#include "menu_handle.h"

#include <unordered_set>

#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window/font_mapping.h"
#include "platform/qt/window_host.h"

namespace win {
namespace {

// Menus show in the system's menu font: ＭＳ Ｐゴシック at 9 points.
constexpr char kMenuFace[] = "ＭＳ Ｐゴシック";
// 9 points at 96 dots per inch: 9 * 96 / 72 = 12.
constexpr int kMenuFontPixels = 12;
constexpr char kOwnerProperty[] = "win.owner";

std::unordered_set<const QWidget*>& LiveMenus() {
  static std::unordered_set<const QWidget*> menus;
  return menus;
}

QFont MenuFont() {
  QFont font(HostFamily(Utf8ToCp932(kMenuFace)));
  font.setPixelSize(kMenuFontPixels);
  return font;
}

}  // namespace

HMENU ToHmenu(QWidget* menu) { return reinterpret_cast<HMENU>(menu); }

QWidget* MenuWidget(HMENU menu) {
  auto* widget = reinterpret_cast<QWidget*>(menu);
  // The pointer may be stale, so it is only looked up as an address and not dereferenced here.
  return widget && LiveMenus().contains(widget) ? widget : nullptr;
}

void AdoptMenuWidget(QWidget& menu) {
  LiveMenus().insert(&menu);
  // By the time destroyed is emitted the QWidget part is already gone, so the lambda uses nothing
  // but the address.
  QObject::connect(&menu, &QObject::destroyed, [widget = &menu] { LiveMenus().erase(widget); });
  menu.setFont(MenuFont());
}

HWND MenuOwner(const QWidget& menu) {
  for (const QWidget* widget = &menu; widget; widget = widget->parentWidget()) {
    // The property is read before the window test at each level, so an owner set on a pop-up, even
    // a null one, ends the search there.
    const QVariant owner = widget->property(kOwnerProperty);
    if (owner.isValid()) return reinterpret_cast<HWND>(owner.value<quintptr>());
    const HWND window = ToHwnd(const_cast<QWidget*>(widget));
    if (WindowFromHwnd(window)) return window;
  }
  return nullptr;
}

void SetMenuOwner(QWidget& menu, HWND owner) {
  menu.setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(owner)));
}

}  // namespace win
