// What the rest of the Qt layer and the tests need of a program window.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/base/hwnd.h"

namespace win {

class TWindow;

// The window whose handle this is, or nullptr when it no longer exists.
TWindow* WindowFromHwnd(HWND window);
// A copy of the retained client surface (Format_RGB32, the client size
// times the device scale, with that device pixel ratio).
QImage ClientSurface(HWND window);
// Puts a menu bar widget into a frame window's menu bar strip; the window
// takes ownership. The strip exists once a menu is assigned.
void SetMenuBarWidget(HWND window, QWidget* menuBar);
// Before the QApplication exists: the session's whole-number device scale
// (1 unless it asks for more) as Qt's only scale factor; afterwards: the
// Fusion style. Tests call both halves as the layer does.
void PinDisplaySettingsBeforeApplication();
void PinDisplaySettingsAfterApplication();
// Device pixels per logical pixel in each direction, as pinned (1 before).
int DeviceScale();
// How far a program window's client area, as the layer counts its place,
// lies from where the display has it now: non-zero only while a move is not
// yet confirmed by the window manager. Zero for any other widget.
QPoint PendingMoveOffset(const QWidget* window);
// The logical pixel a position lies in; above scale 1 Qt reports the device
// pixels within one as fractions, which belong to the pixel they start in.
QPoint PixelAt(QPointF position);

}  // namespace win
