/*
 * Keeps the start parameters until InitMainWindow builds the main window from them.
 */
#include "app/noks_app.h"

#include "core_texts.h"
#include "platform/api/menu.h"
#include "platform/api/window_icon.h"
#include "resources/main_menu.h"

TNokusa::TNokusa(int argc, char** argv, TNoksWinStart start)
    : win::TApplication(core_texts::kProgramTitle, argc, argv), start_(std::move(start)) {}

void TNokusa::InitMainWindow() {
  win::SetProgramIcon("IDI_ICON_1");
  // Nothing here deletes the window; it is handed to SetMainWindow.
  auto* window = new TNoksWin(start_);
  win::SetAccelerators(*window, MainAccelerators());
  SetMainWindow(window);
}
