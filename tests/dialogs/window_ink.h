// What a text looks like in the distribution window's font: its pixels
// drawn alone on white, to hold a window's surface against.
#pragma once

#include <QImage>
#include <string_view>

#include "platform/api/gdi_objects.h"

// The font the distribution window draws with: "ＭＳ ゴシック", 14.
win::TFont DistributionFont();
// The text drawn black at (0, 0) on a white image of its extent.
QImage TextInk(std::string_view text);
bool IsInk(const QImage& ink, int x, int y);
