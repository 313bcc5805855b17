// What tests need of the help window WinHelp shows.
#pragma once

#include "help_window.h"

namespace win {

// The help window while one exists, else nullptr; closing it only hides it.
THelpWindow* OpenHelpWindow();
// Deletes the help window, so that the next WinHelp starts a new one.
void DestroyHelpWindow();

}  // namespace win
