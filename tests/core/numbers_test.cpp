// Number rules: one-decimal figures rounded half up, saturating readings.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/numbers.h"

namespace {

TEST(FormatOneDecimal, RoundsTheShortestDecimalHalfUp) {
  struct {
    float value;
    const char* shown;
  } cases[] = {
      {4.35f, "4.4"},      {4.25f, "4.3"},           {2.15f, "2.2"},  {4.0f, "4.0"},
      {4.5f, "4.5"},       {0.05f, "0.1"},           {9.95f, "10.0"}, {99.95f, "100.0"},
      {1.0f / 3, "0.3"},   {13.0f / 3, "4.3"},       {4.349f, "4.3"}, {0.0f, "0.0"},
      {87.0f / 20, "4.4"}, {1e10f, "10000000000.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatOneDecimal(c.value), c.shown) << c.value;
  // As doubles, 4.35 and 0.15 are also stored just below the tie, so the same rule is needed at
  // this precision.
  EXPECT_EQ(FormatOneDecimal(4.35), "4.4");
  EXPECT_EQ(FormatOneDecimal(0.15), "0.2");
}

// Converting a double outside the int range with a plain cast is undefined in C++, so the limits
// and the 0 for NaN must come from explicit checks.
TEST(TruncToInt, TruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(TruncToInt(91.9), 91);
  EXPECT_EQ(TruncToInt(-0.5), 0);
  EXPECT_EQ(TruncToInt(1e30), INT_MAX);
  EXPECT_EQ(TruncToInt(-1e30), INT_MIN);
  EXPECT_EQ(TruncToInt(INFINITY), INT_MAX);
  EXPECT_EQ(TruncToInt(NAN), 0);
}

// A digit run must start at the first byte: "x45" gives 0. 2147483647 fits exactly, and one more
// is held at the same value.
TEST(CellReadings, DigitRunsAndDecimalPrefixes) {
  EXPECT_EQ(DigitRunValue("45\r"), 45);
  EXPECT_EQ(DigitRunValue("x45"), 0);
  EXPECT_EQ(DigitRunValue("123456789012345678901234567890"), INT_MAX);
  EXPECT_EQ(DigitRunValue("2147483647"), INT_MAX);
  EXPECT_EQ(DigitRunValue("2147483648"), INT_MAX);

  struct {
    const char* cell;
    double value;
  } cases[] = {
      {"12.5abc", 12.5}, {"1e2", 100}, {"1E+2x", 100},     {"25e-1", 2.5}, {"1e", 1},   {"1e+", 1},
      {"5.", 5},         {"0x10", 0},  {"7.5E-1\r", 0.75}, {"1e-999", 0},  {"3.\t", 3}, {"", 0},
  };
  // An exponent without digits is dropped, so "1e+" reads as 1, and "0x10" stops at the x instead
  // of being read as hexadecimal.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(DecimalPrefixValue(c.cell), c.value) << c.cell;
  // Unlike the integer readings, an overflowing decimal becomes infinity.
  EXPECT_TRUE(std::isinf(DecimalPrefixValue("1e999")));
}

TEST(LeadingIntValue, ReadsAsAtoiWithSaturation) {
  EXPECT_EQ(LeadingIntValue(" -12\r\n"), -12);
  EXPECT_EQ(LeadingIntValue("\t+7"), 7);
  EXPECT_EQ(LeadingIntValue("abc"), 0);
  EXPECT_EQ(LeadingIntValue(""), 0);
  EXPECT_EQ(LeadingIntValue("99999999999"), INT_MAX);
  EXPECT_EQ(LeadingIntValue("-99999999999"), INT_MIN);
  EXPECT_EQ(LeadingIntValue("-2147483648"), INT_MIN);
  EXPECT_EQ(LeadingIntValue("59 points"), 59);
}

TEST(FormatInts, ReplacesEachPlaceholderInOrder) {
  EXPECT_EQ(FormatInts("%d and %d", {1, -2}), "1 and -2");
  EXPECT_EQ(FormatInts("no value %d", {}), "no value %d");
  // 0x81 0x25 is not a '%' placeholder: the second byte of a double-byte character.
  EXPECT_EQ(FormatInts("\x81%d", {5}), "\x81%d");
}

}  // namespace
