// The standard view's background behind the graph: a pale watermark of a
// school emblem over an open grade book. It stays close to the page colour so
// that black ticks, one-pixel bars and text remain readable over it, and its
// border is the page colour itself, so the picture has no visible edge.
#pragma once

#include <QImage>

// 367 x 372, 24-bit colour, on the page colour 255, 255, 210; the same
// drawing at `scale` times the pixels for high-density screens.
QImage DrawTrueColourBackground(int scale = 1);

// 372 x 370, 16 colours, on the page colour 255, 255, 228.
QImage DrawSixteenColourBackground();
