#include <map>
#include <string>
#include <utility>

#include "platform/api/dc.h"
#include "platform/api/dialog_units.h"

namespace win {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

// Measured once per font through a screen device context, with the same
// metrics that text output uses.
TDialogBaseUnits MeasureDialogBaseUnits(std::string_view faceName, int points) {
  static std::map<std::pair<std::string, int>, TDialogBaseUnits> measured;
  const auto key = std::make_pair(std::string(faceName), points);
  if (auto found = measured.find(key); found != measured.end()) return found->second;
  TMemoryDC dc;
  dc.SelectObject(TFont(faceName, DialogFontHeight(points)));
  const TSize letters = dc.GetTextExtent(kLetters);
  const TDialogBaseUnits units = BaseUnitsFromMetrics(letters.cx, letters.cy);
  measured.emplace(key, units);
  return units;
}

}  // namespace win
