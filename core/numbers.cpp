/*
 * Reads numbers from the start of text and writes them back as decimal text. The integer readers
 * share a digit loop that saturates, while ReadCellNumber gets the integer and the decimal reading
 * of a cell in one pass. One-decimal figures are rounded on their decimal digits, not in binary.
 * Nothing here keeps state between calls.
 */
#include "core/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "core/shift_jis.h"

int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return INT_MAX;
  // The bound is one below INT_MIN because -2147483648.5 still truncates to INT_MIN; casting a
  // value outside int's range would be undefined.
  if (value <= -2147483649.0) return INT_MIN;
  return static_cast<int>(value);
}

namespace {

int AccumulateDigits(std::string_view text, std::size_t pos, bool negative) {
  long long value = 0;
  for (; pos < text.size() && sjis::IsDigit(text[pos]); ++pos) {
    value = value * 10 + (text[pos] - '0');
    // Stopping just past the limit keeps a long digit run from overflowing `value`, yet lets
    // 2147483648 through, which is exact when negated.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) return value > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::size_t DigitsEnd(std::string_view text, std::size_t pos) {
  while (pos < text.size() && sjis::IsDigit(text[pos])) ++pos;
  return pos;
}

// Works on the shortest digits: 4.35 gives "43" and a next digit 5, so "4.4", although the binary
// value lies slightly below 4.35. The sign is set aside first, so -4.25 gives "-4.3".
template <typename Float>
std::string RoundHalfUpOneDecimal(Float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Fixed notation has no exponent, so an extreme double takes over 300 characters.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string_view shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));
  bool negative = !shortest.empty() && shortest[0] == '-';
  if (negative) shortest.remove_prefix(1);
  std::size_t point = shortest.find('.');
  std::string_view whole = shortest.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : shortest.substr(point + 1);
  // Digits of the value in tenths, then rounded on the hundredths digit.
  std::string tenths(whole);
  tenths += fraction.empty() ? '0' : fraction[0];
  if (fraction.size() > 1 && fraction[1] >= '5') {
    std::size_t i = tenths.size();
    while (i > 0 && tenths[i - 1] == '9') tenths[--i] = '0';
    // Every digit was a 9: 9.96 starts as "99", turns into "00" and needs the new leading 1 to
    // give "10.0".
    if (i == 0) {
      tenths.insert(tenths.begin(), '1');
    } else {
      ++tenths[i - 1];
    }
  }
  std::string out = negative ? "-" : "";
  out.append(tenths, 0, tenths.size() - 1);
  out += '.';
  out += tenths.back();
  return out;
}

}  // namespace

int DigitRunValue(std::string_view cell) { return AccumulateDigits(cell, 0, false); }

double DecimalPrefixValue(std::string_view cell) { return ReadCellNumber(cell).value; }

TCellNumber ReadCellNumber(std::string_view cell) {
  long long run = 0;
  std::size_t end = 0;
  for (; end < cell.size() && sjis::IsDigit(cell[end]); ++end) {
    // Once above INT_MAX the run stops growing, but the loop goes on so that `end` still passes
    // every digit.
    if (run <= INT_MAX) run = run * 10 + (cell[end] - '0');
  }
  TCellNumber number{run > INT_MAX ? INT_MAX : static_cast<int>(run), 0.0, end};
  if (end == 0) return number;
  // Most cells are a whole number of a few digits: exact without parsing.
  constexpr std::size_t kExactDigits = 9;
  const bool plain =
      end == cell.size() || (cell[end] != '.' && cell[end] != 'e' && cell[end] != 'E');
  if (plain && end <= kExactDigits) {
    number.value = static_cast<double>(run);
    return number;
  }
  if (end < cell.size() && cell[end] == '.') end = DigitsEnd(cell, end + 1);
  bool exponentNegative = false;
  if (end < cell.size() && (cell[end] == 'e' || cell[end] == 'E')) {
    std::size_t digits = end + 1;
    if (digits < cell.size() && (cell[digits] == '+' || cell[digits] == '-')) {
      exponentNegative = cell[digits] == '-';
      ++digits;
    }
    std::size_t exponentEnd = DigitsEnd(cell, digits);
    // An exponent counts only with digits after it: "12e" and "12e+" both read as 12 with length
    // 2.
    if (exponentEnd > digits) {
      end = exponentEnd;
    } else {
      exponentNegative = false;
    }
  }
  number.length = end;
  auto result = std::from_chars(cell.data(), cell.data() + end, number.value);
  // from_chars leaves the value untouched when out of range, so it is set here: 1e999 becomes
  // infinity and 1e-999 becomes 0.
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range means an exponent far beyond double: huge, or vanishingly small.
    number.value = exponentNegative ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return number;
}

void AppendDecimal(std::string& out, int value) {
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

int LeadingIntValue(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
  bool negative = false;
  // Only one sign is taken; text without digits after it gives 0.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  return AccumulateDigits(text, pos, negative);
}

std::string FormatOneDecimal(float value) { return RoundHalfUpOneDecimal(value); }
std::string FormatOneDecimal(double value) { return RoundHalfUpOneDecimal(value); }

std::string FormatInts(std::string_view pattern, std::initializer_list<int> values) {
  std::string out;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); i += sjis::CharLength(pattern, i)) {
    // Once the values run out, a further "%d" is copied as it stands; surplus values are ignored.
    if (pattern.substr(i, 2) == "%d" && next != values.end()) {
      out += std::to_string(*next++);
      ++i;  // the 'd'; the loop steps past the '%'
      continue;
    }
    out.append(pattern.substr(i, sjis::CharLength(pattern, i)));
  }
  return out;
}
