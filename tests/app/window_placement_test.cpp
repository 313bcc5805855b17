// Stored positions against the screens: kept while the caption lies on one,
// else moved onto the nearest screen, whole where it fits.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "app/window_placement.h"

namespace {

// Feeds stored window corners to PlaceOnAScreen and compares both coordinates of the answer; the
// suite runs the one test body once per table row. What decides between keeping and moving is the
// caption strip, 19 pixels high and as wide as the window, not the window as a whole. Once a
// position has to move, the full window size counts, on both axes.
constexpr int kCaption = 19;
const std::vector<win::TRect> kOneScreen = {{0, 0, 1280, 1024}};
// A laptop with a monitor to its right whose top is 200 pixels higher.
const std::vector<win::TRect> kTwoScreens = {{0, 0, 1366, 768}, {1366, -200, 3286, 880}};
const std::vector<win::TRect> kNoScreen;

struct TPlacement {
  const char* name;
  // A pointer, so the lists must be named objects that outlive the table; even the empty one needs
  // a name.
  const std::vector<win::TRect>* screens;
  win::TPoint stored;
  win::TSize size;
  win::TPoint placed;
};

void PrintTo(const TPlacement& c, std::ostream* out) { *out << c.name; }

class StoredPosition : public testing::TestWithParam<TPlacement> {};

TEST_P(StoredPosition, PutsTheCaptionOnAScreen) {
  const TPlacement& c = GetParam();
  const win::TPoint placed = PlaceOnAScreen(c.stored, c.size, kCaption, *c.screens);
  EXPECT_EQ(placed.x, c.placed.x);
  EXPECT_EQ(placed.y, c.placed.y);
}

// Right and bottom edges are outside a screen: a caption at y = 1024 is off, and so is one at -19,
// which ends at 0. A moved window is fitted whole: x = 1280 - 924 = 356, y = 1024 - 480 = 544.
// From (1300, -600) the caption ends at -581, 381 above the monitor but 581 above the laptop, so
// the monitor wins. At INT_MAX, adding the width would overflow an int.
const TPlacement kPlacements[] = {
    {"OnTheScreenKept", &kOneScreen, {50, 238}, {924, 480}, {50, 238}},
    {"PartlyOffTheRightKept", &kOneScreen, {1000, 600}, {924, 480}, {1000, 600}},
    {"CaptionHalfAboveTheTopKept", &kOneScreen, {-300, -10}, {924, 480}, {-300, -10}},
    {"LastCaptionPixelKept", &kOneScreen, {-923, 1004}, {924, 480}, {-923, 1004}},
    {"CaptionJustBelowTheBottom", &kOneScreen, {50, 1024}, {924, 480}, {50, 544}},
    {"CaptionJustAboveTheTop", &kOneScreen, {50, -19}, {924, 480}, {50, 0}},
    {"FarToTheRight", &kOneScreen, {100000, 238}, {924, 480}, {356, 238}},
    {"FarToTheLeftAndUp", &kOneScreen, {-100000, -100000}, {924, 480}, {0, 0}},
    {"LargestPosition", &kOneScreen, {INT_MAX, INT_MAX}, {16384, 480}, {0, 544}},
    {"SmallestPosition", &kOneScreen, {INT_MIN, INT_MIN}, {16384, 480}, {0, 0}},
    {"WiderThanTheScreenGoesToItsLeftEdge", &kOneScreen, {5000, 100}, {16384, 480}, {0, 100}},
    {"OnTheSecondScreenKept", &kTwoScreens, {2000, -150}, {924, 480}, {2000, -150}},
    {"AboveBothGoesToTheNearerMonitor", &kTwoScreens, {1300, -600}, {924, 480}, {1366, -200}},
    {"FarRightGoesToTheMonitor", &kTwoScreens, {9000, 0}, {924, 480}, {2362, 0}},
    {"FarBelowTheMonitorGoesToIt", &kTwoScreens, {2500, 3000}, {924, 480}, {2362, 400}},
    {"FarLeftGoesToTheLaptopWhole", &kTwoScreens, {-5000, 300}, {924, 480}, {0, 288}},
    {"NoScreenKeepsThePosition", &kNoScreen, {100000, -5}, {924, 480}, {100000, -5}},
};

INSTANTIATE_TEST_SUITE_P(Screens, StoredPosition, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<TPlacement>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
