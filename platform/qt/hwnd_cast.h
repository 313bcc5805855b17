// A window handle is the window's widget.
#pragma once

#include <QWidget>

#include "platform/base/hwnd.h"

inline QWidget* ToWidget(win::HWND window) { return reinterpret_cast<QWidget*>(window); }
inline win::HWND ToHwnd(QWidget* widget) { return reinterpret_cast<win::HWND>(widget); }
