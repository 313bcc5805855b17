// Chalk marks on a board: a drawing made on a white layer is pressed onto the
// board with a grainy edge, in palette colours only.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>

struct ChalkColours {
  QRgb chalk;
  QRgb dust;  // thin or worn strokes
};

// Runs `draw` on a transparent layer the size of `board` and presses what it
// drew onto `board`. `seed` fixes the grain, so the picture is the same on
// every run.
void DrawInChalk(QImage& board, ChalkColours colours, std::uint32_t seed,
                 const std::function<void(QPainter&)>& draw);
