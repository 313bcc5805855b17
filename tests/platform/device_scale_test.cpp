/*
 * Checks, table by table, how the desktop's hints become a whole device scale, how the font
 * density is then divided by that scale, and how the density is found in the X resource text. The
 * functions under test take their input as arguments, so no row needs a display or a changed
 * environment. Each scale row runs through two tests: one for the final scale, and one that
 * separates what the variables ask for from what the density alone suggests. The row names become
 * the test names, so they must stay unique within a table.
 */
#include "platform/host/device_scale.h"

#include <gtest/gtest.h>

#include "case_names.h"

namespace win {
namespace {

using case_names::PrintTo;
using std::nullopt;

// The hints are given in order of precedence: Qt factor, per-screen factors, GDK scale and
// density. nullopt means that the hint is not set.
struct TScaleCase {
  const char* name;
  TScaleHints hints;
  int scale;
};

// The first usable hint decides, even when it asks for 1, and a value that is not a positive
// finite number passes to the next. Factors round down, so 2.75 gives 2. Densities are taken
// relative to 96 and go up from three quarters: 167 gives 1 and 168, which is 1.75, gives 2; 263
// gives 2 and 264, which is 2.75, gives 3.
const TScaleCase kScaleCases[] = {
    {"NothingAskedIsOne", {}, 1},
    {"QtFactorTwo", {"2", nullopt, nullopt, nullopt}, 2},
    {"QtFactorRoundsDown", {"2.75", nullopt, nullopt, nullopt}, 2},
    {"QtFactorBelowOneIsOne", {"0.5", nullopt, nullopt, nullopt}, 1},
    {"QtFactorWinsOverDensity", {"1", nullopt, nullopt, "192"}, 1},
    {"QtFactorWinsOverGdk", {"3", nullopt, "2", nullopt}, 3},
    {"QtFactorZeroPassesToNext", {"0", nullopt, "2", nullopt}, 2},
    {"QtFactorNegativePassesToNext", {"-2", nullopt, nullopt, "192"}, 2},
    {"QtFactorNanPassesToNext", {"nan", nullopt, nullopt, nullopt}, 1},
    {"QtFactorInfinityPassesToNext", {"inf", nullopt, nullopt, nullopt}, 1},
    {"QtFactorWordPassesToNext", {"two", nullopt, "3", nullopt}, 3},
    {"QtFactorTrailingJunkPassesToNext", {"2x", nullopt, nullopt, nullopt}, 1},
    {"QtFactorEmptyPassesToNext", {"", nullopt, "2", nullopt}, 2},
    {"QtFactorSpacesAround", {" 2 ", nullopt, nullopt, nullopt}, 2},
    {"QtFactorHugeIsCapped", {"1e300", nullopt, nullopt, nullopt}, kHighestDeviceScale},
    {"QtFactorFiveIsCapped", {"5", nullopt, nullopt, nullopt}, kHighestDeviceScale},
    {"ScreenFactorsFirstDecides", {nullopt, "2;1", nullopt, nullopt}, 2},
    {"ScreenFactorsFirstOneDecides", {nullopt, "1;3", nullopt, nullopt}, 1},
    {"ScreenFactorsNamed", {nullopt, "DP-1=3;HDMI-1=1", nullopt, nullopt}, 3},
    {"ScreenFactorsOne", {nullopt, "2.5", nullopt, nullopt}, 2},
    {"ScreenFactorsWinOverGdk", {nullopt, "3", "2", nullopt}, 3},
    {"ScreenFactorsNonsensePassesToNext", {nullopt, "=;", "2", nullopt}, 2},
    {"GdkScaleTwo", {nullopt, nullopt, "2", nullopt}, 2},
    {"GdkScaleWinsOverDensity", {nullopt, nullopt, "1", "288"}, 1},
    {"Density96IsOne", {nullopt, nullopt, nullopt, "96"}, 1},
    {"Density144IsOne", {nullopt, nullopt, nullopt, "144"}, 1},
    {"Density167IsOne", {nullopt, nullopt, nullopt, "167"}, 1},
    {"Density168IsTwo", {nullopt, nullopt, nullopt, "168"}, 2},
    {"Density192IsTwo", {nullopt, nullopt, nullopt, "192"}, 2},
    {"Density263IsTwo", {nullopt, nullopt, nullopt, "263"}, 2},
    {"Density264IsThree", {nullopt, nullopt, nullopt, "264"}, 3},
    {"Density288IsThree", {nullopt, nullopt, nullopt, "288"}, 3},
    {"DensityFractional", {nullopt, nullopt, nullopt, "191.9"}, 2},
    {"DensityLowIsOne", {nullopt, nullopt, nullopt, "10"}, 1},
    {"DensityZeroIsOne", {nullopt, nullopt, nullopt, "0"}, 1},
    {"DensityNegativeIsOne", {nullopt, nullopt, nullopt, "-192"}, 1},
    {"DensityNanIsOne", {nullopt, nullopt, nullopt, "nan"}, 1},
    {"DensityHugeIsCapped", {nullopt, nullopt, nullopt, "100000"}, kHighestDeviceScale},
};

class DeviceScaleRule : public testing::TestWithParam<TScaleCase> {};

TEST_P(DeviceScaleRule, GivesTheScale) {
  EXPECT_EQ(DeviceScaleFor(GetParam().hints), GetParam().scale);
}

// Splits each row into its variables and its density. Code that must know whether a scale was
// asked for outright relies on the empty result when only the density speaks.
TEST_P(DeviceScaleRule, ComesFromTheVariablesUnlessOnlyTheDensityAsks) {
  TScaleHints variables = GetParam().hints;
  variables.xftDpi.reset();
  const std::optional<int> explicitScale = ExplicitDeviceScale(variables);
  if (explicitScale) {
    EXPECT_EQ(*explicitScale, GetParam().scale);
  } else {
    // Here no variable gave a usable value, so without the density the scale falls back to 1,
    // whatever the row expects. Density192IsTwo expects 2 with its density, yet takes this branch
    // and gets 1.
    EXPECT_EQ(DeviceScaleFor(variables), 1);
  }
  // Putting the density back must not change the explicit result, be it a number or nullopt.
  EXPECT_EQ(ExplicitDeviceScale(GetParam().hints), explicitScale);
}

INSTANTIATE_TEST_SUITE_P(Hints, DeviceScaleRule, testing::ValuesIn(kScaleCases),
                         case_names::ByName());

// A dpi of nullopt means that no font density is to be set and the existing one stays.
struct TFontDpiCase {
  const char* name;
  std::optional<std::string> xftDpi;
  int scale;
  std::optional<int> dpi;
};

// At scales above 1 the density is divided, rounded and kept at 96 or more. 340 at 3 is 113.3 and
// gives 113; 168 at 2 would be 84 and is raised to 96. 240 at 2 gives 120, so a user's larger text
// stays larger.
const TFontDpiCase kFontDpiCases[] = {
    {"ScaleOneKeepsTheDesktops", "120", 1, nullopt},
    {"UnknownDensityKeepsQts", nullopt, 2, nullopt},
    {"HalvedAtTwo", "192", 2, 96},
    {"ThirdAtThree", "288", 3, 96},
    {"LargerTextKeptAtTwo", "240", 2, 120},
    {"RoundedAtThree", "340", 3, 113},
    {"NeverBelowTheBaseAt168", "168", 2, 96},
    {"NeverBelowTheBaseForAnExplicitScale", "96", 2, 96},
};

class LogicalFontDpiRule : public testing::TestWithParam<TFontDpiCase> {};

TEST_P(LogicalFontDpiRule, DividesTheDensityByTheScale) {
  // Only the density is filled in, because the scale comes in as a separate argument and need not
  // follow from these hints.
  const TScaleHints hints{nullopt, nullopt, nullopt, GetParam().xftDpi};
  EXPECT_EQ(LogicalFontDpi(hints, GetParam().scale), GetParam().dpi);
}

INSTANTIATE_TEST_SUITE_P(Densities, LogicalFontDpiRule, testing::ValuesIn(kFontDpiCases),
                         case_names::ByName());

// The expected density is the text as found, without surrounding blanks. It is not yet turned into
// a number.
struct TResourceCase {
  const char* name;
  const char* resources;
  std::optional<std::string> dpi;
};

// A line counts only if its whole name before the colon matches, so a longer name that contains it
// is passed over. Of several matching lines the last one decides, and the final line end may be
// missing.
const TResourceCase kResourceCases[] = {
    {"Empty", "", nullopt},
    {"OnlyLine", "Xft.dpi:\t192\n", "192"},
    {"WithoutFinalLineEnd", "Xft.dpi:\t168", "168"},
    {"AmongOthers", "Xcursor.size:\t24\nXft.dpi:\t144\nXft.hinting:\t1\n", "144"},
    {"LaterLineWins", "Xft.dpi:\t96\nXft.dpi:\t192\n", "192"},
    {"SpacesAroundTheColon", "Xft.dpi :  120 \n", "120"},
    {"OtherResourceWithTheNameInside", "Xft.dpiX:\t192\n*Xft.dpi2:\t1\n", nullopt},
    {"NoColon", "Xft.dpi 192\n", nullopt},
};

class XftDpiResource : public testing::TestWithParam<TResourceCase> {};

TEST_P(XftDpiResource, IsFound) { EXPECT_EQ(XftDpiIn(GetParam().resources), GetParam().dpi); }

INSTANTIATE_TEST_SUITE_P(Databases, XftDpiResource, testing::ValuesIn(kResourceCases),
                         case_names::ByName());

}  // namespace
}  // namespace win
