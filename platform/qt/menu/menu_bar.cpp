/*
 * Keeps menu templates by name and gives a frame window the bar built from the template its menu
 * name asks for. The bar's object name records that menu name, which is how a later call tells
 * whether the bar still fits. Since GetMenu goes through EnsureMenuBar, merely asking for a handle
 * can build or replace the bar.
 */
#include "menu_bar.h"

#include <map>
#include <string>

#include "menu_builder.h"
#include "menu_event_filter.h"
#include "menu_handle.h"
#include "platform/api/frame_window.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"

namespace win {
namespace {

std::map<std::string, TMenuTemplate, std::less<>>& MenuResources() {
  // Created on first use, so menus can be registered during static initialization.
  static std::map<std::string, TMenuTemplate, std::less<>> resources;
  return resources;
}

const TMenuTemplate* FindMenuResource(std::string_view name) {
  const auto found = MenuResources().find(name);
  return found == MenuResources().end() ? nullptr : &found->second;
}

QMenuBar* CurrentMenuBar(const QWidget& window) {
  return window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void RegisterMenuResource(std::string_view name, const TMenuTemplate& menu) {
  MenuResources().insert_or_assign(std::string(name), menu);
  EnsureMenuEventFilter();
}

QMenuBar* EnsureMenuBar(TFrameWindow& frame) {
  QWidget* window = ToWidget(frame.GetHandle());
  if (!window) return nullptr;
  const std::string& name = frame.GetMenuName();
  QMenuBar* bar = CurrentMenuBar(*window);
  // Only the name is compared, so changes made to the bar's items last while the menu name stays
  // the same.
  if (bar && bar->objectName().toStdString() == name) return bar;
  const TMenuTemplate* resource = name.empty() ? nullptr : FindMenuResource(name);
  if (!resource) {
    if (bar) SetMenuBarWidget(frame.GetHandle(), nullptr);
    return nullptr;
  }
  bar = BuildMenuBar(name, *resource);
  SetMenuBarWidget(frame.GetHandle(), bar);
  return bar;
}

HMENU GetMenu(HWND window) {
  auto* frame = dynamic_cast<TFrameWindow*>(WindowFromHwnd(window));
  return frame ? ToHmenu(EnsureMenuBar(*frame)) : nullptr;
}

}  // namespace win
