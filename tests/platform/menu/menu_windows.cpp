/*
 * Implements the recording window used by the menu tests and the helpers that lead from a window
 * or menu handle to the Qt objects behind it. The constructor prepares menu and accelerators
 * before the window is created; later the response table routes four messages to handlers that
 * append to the log. The helpers return null when the widget, menu or item is not found.
 */
#include "menu_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include "platform/api/accelerators.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/menu/menu_handle.h"
#include "platform/qt/menu/menu_lookup.h"
#include "resources/main_menu.h"

const win::TResponseTable TMenuRecorder::responseTable{
    &win::TFrameWindow::responseTable,
    {win::OnMessage(win::WM_INITMENUPOPUP, &TMenuRecorder::EvInitMenuPopup),
     win::OnMessage(win::WM_COMMAND, &TMenuRecorder::EvCommand),
     win::OnMessage(win::WM_KEYDOWN, &TMenuRecorder::EvKeyDown),
     win::OnMessage(win::WM_HELP, &TMenuRecorder::EvHelp)}};

TMenuRecorder::TMenuRecorder(const char* menuName, bool withAccelerators)
    : TFrameWindow(nullptr, "menu recorder") {
  Attr.x = 40;
  Attr.y = 40;
  Attr.w = 400;
  Attr.h = 300;
  // Registered in each constructor, even for a frame without a menu, so the name is known before a
  // window that uses it is created.
  win::RegisterMenuResource("IDM_MENU_1", MainMenuTemplate());
  if (*menuName) AssignMenu(menuName);
  if (withAccelerators) win::SetAccelerators(*this, MainAccelerators());
}

win::LRESULT TMenuRecorder::EvInitMenuPopup(win::WPARAM wParam, win::LPARAM lParam) {
  const auto opened = reinterpret_cast<win::HMENU>(wParam);
  QMenu* menu = MenuOf(opened);
  // Visibility and log line are recorded before the callbacks run, so nothing they do can alter
  // the record.
  inits.push_back({opened, menu && menu->isVisible()});
  log.push_back("init " + std::to_string(lParam));
  win::TMenu bar(GetHandle());
  if (onInitMenuPopup) onInitMenuPopup(bar);
  if (afterInitMenuPopup) afterInitMenuPopup(opened);
  return 0;
}

win::LRESULT TMenuRecorder::EvCommand(win::WPARAM wParam, win::LPARAM) {
  // The low 16 bits of wParam are the command id, and a high part of 1 marks an accelerator:
  // 0x100CB gives "command 203 accel".
  const bool accelerator = (wParam >> 16) == 1;
  log.push_back("command " + std::to_string(wParam & 0xFFFF) + (accelerator ? " accel" : ""));
  menuOpenAtCommand.push_back(QApplication::activePopupWidget() != nullptr);
  return 0;
}

win::LRESULT TMenuRecorder::EvKeyDown(win::WPARAM wParam, win::LPARAM) {
  log.push_back("key " + std::to_string(wParam));
  return 0;
}

win::LRESULT TMenuRecorder::EvHelp(win::WPARAM, win::LPARAM) {
  log.push_back("help");
  return 0;
}

QMenuBar* MenuBarOf(const win::TWindow& window) {
  QWidget* widget = ToWidget(window.GetHandle());
  // Only direct children are searched, so a menu bar deeper inside the window is not taken for its
  // own.
  return widget ? widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QMenu* BarMenu(const win::TWindow& window, int position) {
  QMenuBar* bar = MenuBarOf(window);
  if (!bar || position >= bar->actions().size()) return nullptr;
  return bar->actions()[position]->menu();
}

QMenu* MenuOf(win::HMENU menu) { return qobject_cast<QMenu*>(win::MenuWidget(menu)); }

QAction* ItemAction(QWidget* menu, unsigned id) {
  if (!menu) return nullptr;
  const auto place = win::FindMenuItem(*menu, id, win::MF_BYCOMMAND);
  return place ? place->action : nullptr;
}
