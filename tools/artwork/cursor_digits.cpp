/*
 * Draws whole numbers from a small table of glyphs made of text rows. NumberWidth and DrawNumber
 * step through the digits with the same widths and gap, so a caller can measure a number first and
 * then place it by its right edge.
 */
#include "cursor_digits.h"

#include <QPainter>
#include <QString>
#include <array>
#include <string_view>

namespace {

// Each row must hold at least `width` characters, since the drawing loop reads that many.
struct Glyph {
  int width;
  std::array<std::string_view, kDigitHeight> rows;
};

// Two-pixel strokes make the digits bold at this size.
const std::array<Glyph, 10> kGlyphs = {{
    {5, {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."}},
    {3, {".##", "###", ".##", ".##", ".##", ".##", ".##"}},
    {5, {".###.", "##.##", "...##", "..##.", ".##..", "##...", "#####"}},
    {5, {"####.", "...##", "...##", ".###.", "...##", "...##", "####."}},
    {5, {"...##", "..###", ".#.##", "#..##", "#####", "...##", "...##"}},
    {5, {"#####", "##...", "####.", "...##", "...##", "##.##", ".###."}},
    {5, {".###.", "##...", "##...", "####.", "##.##", "##.##", ".###."}},
    {5, {"#####", "...##", "..##.", "..##.", ".##..", ".##..", ".##.."}},
    {5, {".###.", "##.##", "##.##", ".###.", "##.##", "##.##", ".###."}},
    {5, {".###.", "##.##", "##.##", ".####", "...##", "...##", ".###."}},
}};

constexpr int kGlyphGap = 1;

// Calls `paint` for each inked pixel, in image coordinates. The text may hold digits only: a minus
// sign has the digit value -1, which is no index into the table.
template <typename PixelFn>
void ForEachInk(const QString& digits, QPoint topLeft, PixelFn paint) {
  int x = topLeft.x();
  for (QChar digit : digits) {
    const Glyph& glyph = kGlyphs[digit.digitValue()];
    for (int row = 0; row < kDigitHeight; ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        if (glyph.rows[row][column] == '#') paint(x + column, topLeft.y() + row);
      }
    }
    x += glyph.width + kGlyphGap;
  }
}

}  // namespace

int NumberWidth(int number) {
  // Starting at minus one gap cancels the gap counted after the last digit: 10 gives -1 + (3 + 1)
  // + (5 + 1) = 9.
  int width = -kGlyphGap;
  for (QChar digit : QString::number(number))
    width += kGlyphs[digit.digitValue()].width + kGlyphGap;
  return width;
}

void DrawNumber(QImage& cursor, int number, QPoint topLeft, QRgb colour) {
  const QString digits = QString::number(number);
  QPainter painter(&cursor);
  // The rim is a 3 x 3 white block around each inked pixel. It needs a pass of its own before the
  // colour, because the block of one pixel would wipe out the ink of its neighbours.
  ForEachInk(digits, topLeft,
             [&](int x, int y) { painter.fillRect(x - 1, y - 1, 3, 3, Qt::white); });
  ForEachInk(digits, topLeft, [&](int x, int y) { painter.fillRect(x, y, 1, 1, QColor(colour)); });
}
