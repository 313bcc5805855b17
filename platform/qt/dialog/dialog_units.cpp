/*
 * Converts font sizes and template coordinates to pixels in integer arithmetic, with MulDiv doing
 * the rounding for all but the base units.
 */
#include "platform/api/dialog_units.h"

#include <cstdint>

namespace win {

// Rounds halves away from zero: 7 * 3 / 2 gives (21 + 1) / 2 = 11, and −7 gives −11. The product
// is 64 bits wide, so it cannot overflow. A zero denominator yields −1.
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  std::int64_t product = std::int64_t{number} * numerator;
  std::int64_t divisor = denominator;
  if (divisor < 0) product = -product, divisor = -divisor;
  const std::int64_t half = divisor / 2;
  return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

// Negative, as Windows fonts give a character height rather than a cell height: 9 points become
// −12.
int DialogFontHeight(int points) {
  constexpr int kScreenDpi = 96;
  constexpr int kPointsPerInch = 72;
  return -MulDiv(points, kScreenDpi, kPointsPerInch);
}

// Windows takes the 52 letters' width over 26, plus one, halved: the average
// letter width rounded half up.
TDialogBaseUnits BaseUnitsFromMetrics(int lettersWidth, int cellHeight) {
  return {(lettersWidth / 26 + 1) / 2, cellHeight};
}

// Horizontal units are quarters of units.x, vertical ones eighths of units.y: with a base of 6 by
// 13, the point (10, 10) becomes (15, 16).
TRect DialogUnitsToPixels(const TDialogBaseUnits& units, int x, int y, int width, int height) {
  return TRect({MulDiv(x, units.x, 4), MulDiv(y, units.y, 8)},
               {MulDiv(width, units.x, 4), MulDiv(height, units.y, 8)});
}

TSize DialogClientSize(const TDialogTemplate& dialog, const TDialogBaseUnits& units) {
  return DialogUnitsToPixels(units, 0, 0, dialog.width, dialog.height).Size();
}

TRect ControlRect(const TControlTemplate& control, const TDialogBaseUnits& units) {
  const TRect rect =
      DialogUnitsToPixels(units, control.x, control.y, control.width, control.height);
  // An icon keeps its fixed size; the template gives only its position.
  if (control.kind != TControlKind::Icon) return rect;
  return TRect(rect.TopLeft(), {kIconSize, kIconSize});
}

}  // namespace win
