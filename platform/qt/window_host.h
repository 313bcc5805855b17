// What the rest of the Qt layer and the tests need of a program window.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/hwnd.h"

namespace win {

class TWindow;

// The window whose handle this is, or nullptr when it no longer exists.
TWindow* WindowFromHwnd(HWND window);
// A copy of the retained client surface (Format_RGB32, client size).
QImage ClientSurface(HWND window);
// Puts a menu bar widget into a frame window's menu bar strip; the window
// takes ownership. The strip exists once a menu is assigned.
void SetMenuBarWidget(HWND window, QWidget* menuBar);
// Before the QApplication exists: scale factor 1 and no high-DPI scaling;
// afterwards: the Fusion style. Tests call both halves as the layer does.
void PinDisplaySettingsBeforeApplication();
void PinDisplaySettingsAfterApplication();

}  // namespace win
