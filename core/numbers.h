// Number readings and conversions with the program's rules: truncation toward
// zero, saturation at the int limits instead of overflow, and one-decimal
// figures rounded half up from the value's shortest decimal form.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <limits>

// Truncates toward zero; NaN gives 0, values beyond int saturate.
int TruncToInt(double value);

// Narrows to float; values beyond float's range become infinite.
inline float ToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::infinity();
  if (value < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// The whole number of the digit run at the start (0 when there is none),
// saturating at INT_MAX.
int DigitRunValue(std::string_view cell);
// The longest prefix that reads as a decimal number (digits, optionally a
// point and more digits, optionally an exponent); 0 when there is none.
double DecimalPrefixValue(std::string_view cell);
// Both readings of a cell that begins with a digit, in one pass over it.
struct TCellNumber {
  int digitRun;        // DigitRunValue
  double value;        // DecimalPrefixValue
  std::size_t length;  // bytes of the decimal prefix
};
TCellNumber ReadCellNumber(std::string_view cell);

// Appends the decimal form of `value`.
void AppendDecimal(std::string& out, int value);

// As atoi: leading blanks, an optional sign, digits; saturating.
int LeadingIntValue(std::string_view text);

// "%.1f" as a teacher rounds: 4.35 -> "4.4", 4.25 -> "4.3".
std::string FormatOneDecimal(float value);
std::string FormatOneDecimal(double value);

// Replaces each "%d" of a CP932 template by the next value, in order.
std::string FormatInts(std::string_view pattern, std::initializer_list<int> values);
