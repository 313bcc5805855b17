/*
 * Resolves a sheet choice to a zero-based index, trying an empty choice, then an exact name, then
 * a number.
 */
#include "tools/spreadsheet_sheet/sheet_choice.h"

#include <algorithm>
#include <charconv>

std::optional<std::size_t> ChosenSheet(const std::vector<std::string>& names,
                                       const std::string& choice, std::string& error) {
  if (names.empty()) {
    error = "the book holds no sheet";
    return std::nullopt;
  }
  if (choice.empty()) return 0;
  // Names win over numbers: with sheets "2" and "Total", the choice "2" gives index 0, not 1.
  if (auto named = std::ranges::find(names, choice); named != names.end()) {
    return static_cast<std::size_t>(named - names.begin());
  }
  std::size_t number = 0;
  auto [end, ec] = std::from_chars(choice.data(), choice.data() + choice.size(), number);
  // The whole text must be a number in range, so "2x" and "0" end in the error.
  if (ec == std::errc() && end == choice.data() + choice.size() && number >= 1 &&
      number <= names.size()) {
    return number - 1;
  }
  error = "no sheet " + choice + " (the book holds ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    error += (i ? ", " : "") + std::to_string(i + 1) + " " + names[i];
  }
  error += ")";
  return std::nullopt;
}
