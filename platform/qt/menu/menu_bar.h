// The menu bars of frame windows, built from the registered menu resources.
#pragma once

#include <QMenuBar>

namespace win {

class TFrameWindow;

// The frame's menu bar for the menu it assigned, built and put into its menu
// bar strip when missing or assigned anew; nullptr without a window, a menu
// name or a resource of that name.
QMenuBar* EnsureMenuBar(TFrameWindow& frame);

}  // namespace win
