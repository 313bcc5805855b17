// Dialog units: templates give positions and sizes in units of the dialog
// font, a quarter of its average letter width across and an eighth of its
// cell height down, as Windows lays out a dialog.
#pragma once

#include <string_view>

#include "platform/api/resource_types.h"
#include "platform/base/geometry.h"

namespace win {

struct TDialogBaseUnits {
  int x = 0;  // the average width of A-Z and a-z, rounded
  int y = 0;  // the cell height
  friend bool operator==(const TDialogBaseUnits&, const TDialogBaseUnits&) = default;
};

// number × numerator / denominator, rounded to the nearest integer (halves
// away from zero); −1 when the denominator is 0.
int MulDiv(int number, int numerator, int denominator);

// The CreateFont height of a dialog font of that point size on the screen's
// 96 dots per inch.
int DialogFontHeight(int points);
// The base units of a dialog font given by CP932 face name and point size,
// measured on the screen.
TDialogBaseUnits MeasureDialogBaseUnits(std::string_view faceName, int points);
// The base units from the font's measurements: the width of the 52 letters
// A-Z a-z and the cell height, in pixels.
TDialogBaseUnits BaseUnitsFromMetrics(int lettersWidth, int cellHeight);

// A rectangle given in dialog units, in pixels: each of x, width converted
// with MulDiv(v, base x, 4), each of y, height with MulDiv(v, base y, 8).
TRect DialogUnitsToPixels(const TDialogBaseUnits& units, int x, int y, int width, int height);
// The dialog's client size in pixels.
TSize DialogClientSize(const TDialogTemplate& dialog, const TDialogBaseUnits& units);
// Where a control lies in the dialog's client area, in pixels. An icon
// takes the standard icon size whatever the template gives, as an icon
// static does.
TRect ControlRect(const TControlTemplate& control, const TDialogBaseUnits& units);

inline constexpr int kIconSize = 32;

}  // namespace win
