/*
 * Turns the session's density hints, handed in as text, into a whole device scale and a font
 * density to match it. Factors from the environment are tried first and the X density after them;
 * text that does not parse counts like an absent hint, so the next source gets its turn. Nothing
 * here asks the session itself: the caller fills TScaleHints, and XftDpiIn picks the density out
 * of the resource text.
 */
#include "platform/host/device_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace win {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A positive finite decimal number filling the whole text.
std::optional<double> PositiveNumber(std::string_view text) {
  text = Trimmed(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "2x" is refused by the end check.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars also reads "inf" and "nan", which must not reach the arithmetic.
  if (!std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

int Bounded(double scale) {
  // The clamp works on the double, so a huge factor cannot overflow the cast: 0.5 gives 1, 2.9
  // gives 2, 7 gives 4.
  return static_cast<int>(std::clamp(std::floor(scale), 1.0, double(kHighestDeviceScale)));
}

std::optional<int> FromFactor(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::optional<double> factor = PositiveNumber(*text);
  return factor ? std::optional<int>(Bounded(*factor)) : std::nullopt;
}

// "2;1" or "DP-1=2;HDMI-1=1": the program has one window, which opens on the
// first screen listed (Qt lists the primary one first), so that one decides.
std::optional<int> FromScreenFactors(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string_view first = std::string_view(*text).substr(0, text->find(';'));
  if (const auto equals = first.rfind('='); equals != std::string_view::npos) {
    first = first.substr(equals + 1);
  }
  return FromFactor(std::string(first));
}

std::optional<double> Density(const TScaleHints& hints) {
  return hints.xftDpi ? PositiveNumber(*hints.xftDpi) : std::nullopt;
}

}  // namespace

std::optional<int> ExplicitDeviceScale(const TScaleHints& hints) {
  if (const auto scale = FromFactor(hints.qtScaleFactor)) return scale;
  if (const auto scale = FromScreenFactors(hints.qtScreenScaleFactors)) return scale;
  return FromFactor(hints.gdkScale);
}

int DeviceScaleFor(const TScaleHints& hints) {
  if (const auto scale = ExplicitDeviceScale(hints)) return *scale;
  // The quarter rounds up from three quarters of a step: 168 dpi is 1.75 + 0.25 and gives 2, 144
  // dpi is 1.5 + 0.25 and gives 1.
  if (const auto dpi = Density(hints)) return Bounded(*dpi / kBaseDotsPerInch + 0.25);
  return 1;
}

std::optional<int> LogicalFontDpi(const TScaleHints& hints, int scale) {
  const std::optional<double> dpi = Density(hints);
  if (scale <= 1 || !dpi) return std::nullopt;
  // At scale 2, 240 dpi gives 120, while 168 dpi would give 84 and is raised to 96.
  return std::max(static_cast<int>(kBaseDotsPerInch), static_cast<int>(std::lround(*dpi / scale)));
}

// Lines of "name:\tvalue"; a later line overrides an earlier one, as in xrdb.
std::optional<std::string> XftDpiIn(std::string_view resources) {
  std::optional<std::string> value;
  while (!resources.empty()) {
    const auto end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    // Moves on before the line is judged, or the continue below would meet the same line again.
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    value = std::string(Trimmed(line.substr(colon + 1)));
  }
  return value;
}

}  // namespace win
