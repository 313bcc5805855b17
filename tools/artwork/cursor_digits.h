// The level numbers on the drag cursors: bold 7-pixel digits drawn pixel by
// pixel with a white rim, so they read over the pale graph and the red lines.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

inline constexpr QRgb kLowerLevelBlue = qRgb(0, 0, 255);
inline constexpr QRgb kUpperLevelGreen = qRgb(0, 150, 0);
inline constexpr int kDigitHeight = 7;

// Width in pixels of the number without its rim.
int NumberWidth(int number);

// Draws `number` with its top-left glyph pixel at `topLeft`.
void DrawNumber(QImage& cursor, int number, QPoint topLeft, QRgb colour);
