/*
 * Keeps accelerator tables in two maps, one keyed by window object for windows without a widget
 * yet, the other by widget. Storing picks the map, and a lookup or BindWaitingAccelerators moves a
 * waiting table across.
 */
#include "accelerator_registry.h"

#include <unordered_map>

#include "platform/api/window.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"

namespace win {
namespace {

std::unordered_map<const TWindow*, TAccelerators>& Waiting() {
  static std::unordered_map<const TWindow*, TAccelerators> tables;
  return tables;
}

std::unordered_map<const QWidget*, TAccelerators>& Bound() {
  static std::unordered_map<const QWidget*, TAccelerators> tables;
  return tables;
}

void Bind(QWidget& widget, TAccelerators table) {
  const bool known = Bound().contains(&widget);
  Bound().insert_or_assign(&widget, std::move(table));
  // Replacing a table keeps the earlier connection, so repeated stores add no more of them. The
  // lambda uses the widget's address only as a key.
  if (!known) {
    QObject::connect(&widget, &QObject::destroyed, [key = &widget] { Bound().erase(key); });
  }
}

}  // namespace

void StoreWindowAccelerators(TWindow& window, const TAcceleratorTable& table) {
  QWidget* widget = ToWidget(window.GetHandle());
  // An older waiting table must go first, or it would later replace the one stored now.
  Waiting().erase(&window);
  if (widget && table.empty()) {
    Bound().erase(widget);
  } else if (widget) {
    Bind(*widget, TAccelerators(table));
  } else if (!table.empty()) {
    Waiting().insert_or_assign(&window, TAccelerators(table));
  }
}

const TAccelerators* WindowAccelerators(const TWindow& window) {
  if (QWidget* widget = ToWidget(window.GetHandle())) {
    // Binding first lets a table be found before the widget's first event. The result points into
    // the map, so do not keep it past a later store.
    BindWaitingAccelerators(*widget);
    const auto found = Bound().find(widget);
    return found == Bound().end() ? nullptr : &found->second;
  }
  const auto waiting = Waiting().find(&window);
  return waiting == Waiting().end() ? nullptr : &waiting->second;
}

void BindWaitingAccelerators(QWidget& widget) {
  if (Waiting().empty()) return;
  const TWindow* window = WindowFromHwnd(ToHwnd(&widget));
  const auto waiting = window ? Waiting().find(window) : Waiting().end();
  if (waiting == Waiting().end()) return;
  Bind(widget, std::move(waiting->second));
  Waiting().erase(waiting);
}

}  // namespace win
