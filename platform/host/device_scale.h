// The whole-number device scale the layer draws at: how many device pixels
// one logical pixel spans in each direction. Every coordinate and size the
// program uses stays logical; only the pixels behind them multiply.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win {

inline constexpr int kHighestDeviceScale = 4;
inline constexpr double kBaseDotsPerInch = 96;

// What the session says about the screen's density; an unset source is empty.
struct TScaleHints {
  std::optional<std::string> qtScaleFactor;         // QT_SCALE_FACTOR
  std::optional<std::string> qtScreenScaleFactors;  // QT_SCREEN_SCALE_FACTORS
  std::optional<std::string> gdkScale;              // GDK_SCALE
  std::optional<std::string> xftDpi;                // the X resource Xft.dpi
};

// The first source that holds a usable number decides, in the order of the
// fields: a factor is rounded down, a density d gives floor(d / 96 + 0.25).
// A value that is not a positive finite number is passed over; the result
// lies within 1 to kHighestDeviceScale. With no usable source it is 1.
int DeviceScaleFor(const TScaleHints& hints);
// The scale the variables alone give (all but xftDpi), or none.
std::optional<int> ExplicitDeviceScale(const TScaleHints& hints);

// The dots per inch point-sized text is laid out at in logical pixels, so
// that the scale does not enlarge it twice: the density divided by the
// scale, never below 96; none when the scale is 1 or the density unknown
// (Qt's own then holds).
std::optional<int> LogicalFontDpi(const TScaleHints& hints, int scale);

// The value of Xft.dpi in the text of an X resource database (the root
// window's RESOURCE_MANAGER), or none.
std::optional<std::string> XftDpiIn(std::string_view resources);

}  // namespace win
