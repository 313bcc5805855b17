// A frame window with the program's menu bar "IDM_MENU_1" and its
// accelerators, that records the menu messages reaching it.
#pragma once

#include "qt_test_steps.h"

#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/frame_window.h"
#include "platform/api/menu.h"

class TMenuRecorder : public win::TFrameWindow {
 public:
  // menuName empty: a frame without a menu.
  explicit TMenuRecorder(const char* menuName = "IDM_MENU_1", bool withAccelerators = true);

  // "init P" for WM_INITMENUPOPUP at position P, "command ID" for
  // WM_COMMAND (with " accel" when it comes from an accelerator), "key VK"
  // for WM_KEYDOWN, "help" for WM_HELP.
  std::vector<std::string> log;
  // The menu and whether it was visible, for each WM_INITMENUPOPUP.
  struct TInit {
    win::HMENU menu;
    bool visible;
  };
  std::vector<TInit> inits;
  // Whether a pop-up menu was open, for each WM_COMMAND.
  std::vector<bool> menuOpenAtCommand;
  // Runs inside WM_INITMENUPOPUP with the menu bar, as the program's
  // handler does.
  std::function<void(win::TMenu& bar)> onInitMenuPopup;
  std::function<void(win::HMENU opened)> afterInitMenuPopup;

  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  win::LRESULT EvInitMenuPopup(win::WPARAM wParam, win::LPARAM lParam);
  win::LRESULT EvCommand(win::WPARAM wParam, win::LPARAM lParam);
  win::LRESULT EvKeyDown(win::WPARAM wParam, win::LPARAM lParam);
  win::LRESULT EvHelp(win::WPARAM wParam, win::LPARAM lParam);
};

QMenuBar* MenuBarOf(const win::TWindow& window);
// The submenu at that position of the window's menu bar.
QMenu* BarMenu(const win::TWindow& window, int position);
QMenu* MenuOf(win::HMENU menu);
// The item with that command id in the menu or its submenus.
QAction* ItemAction(QWidget* menu, unsigned id);
