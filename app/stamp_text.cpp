/*
 * Builds the stamp by filling the format chosen by era with six numbers, then the user's name.
 */
#include "app/stamp_text.h"

#include <array>

#include "app_texts.h"
#include "core/numbers.h"

namespace {

struct TEra {
  std::string_view format;
  int yearOffset;  // subtracted from the western year
};

// The era number is the index, so the order matters: 2024 becomes 56 in the first row and 36 in
// the third.
constexpr std::array<TEra, 3> kEras{{{app_texts::kStampSpaceEra, 1968},
                                     {app_texts::kStampWestern, 0},
                                     {app_texts::kStampHeisei, 1988}}};

}  // namespace

std::optional<std::string> FormatStampText(int era, const std::tm& localTime,
                                           std::string_view userName) {
  if (era < 0 || era >= static_cast<int>(kEras.size())) return std::nullopt;
  const TEra& chosen = kEras[static_cast<std::size_t>(era)];
  // tm_year counts from 1900, and tm_mon below from 0.
  const int year = localTime.tm_year + 1900 - chosen.yearOffset;
  std::string text =
      FormatInts(chosen.format, {year, localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour,
                                 localTime.tm_min, localTime.tm_sec});
  // '%' is never part of a double-byte character, so this is the format's %s.
  const std::size_t name = text.rfind("%s");
  // The name goes in last, so a '%' in it is never read as part of the format.
  if (name != std::string::npos) text.replace(name, 2, userName);
  return text;
}

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
