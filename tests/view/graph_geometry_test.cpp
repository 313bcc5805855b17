/*
 * Checks how raw totals map to pixel columns on the score graph, how a column maps back to a raw
 * total, and which level boundary lies under the pointer. A TGraphGeometry is built from the
 * window width W and the full mark F, and its scale s = (W − 20) / F, in pixels per point,
 * underlies all the results. The case tables feed parameterised tests that make one call per row.
 * Boundary hits combine both sides: the tolerance follows from the geometry, while the line
 * positions, level count and bottom row come from TDrawnBoundaries.
 */
#include "view/graph_geometry.h"
#include "case_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using case_names::PrintTo;

struct TXCase {
  const char* name;
  float windowWidth, fullMark;
  // A float, because averages are placed on the same axis as whole totals.
  float rawTotal;
  int x;
};

// s = (W − 20) / F; x(v) = trunc(v × s + 10), all in float.
const TXCase kXCases[] = {
    // W 640, F 100: s = 620 / 100 = 6.2.
    {"ZeroIsTheAxisStart", 640, 100, 0, 10},
    {"OnePointIsSixPointTwoPixels", 640, 100, 1, 16},  // 6.2 + 10 = 16.2
    {"TwoPoints", 640, 100, 2, 22},                    // 12.4 + 10 = 22.4
    {"ThreePoints", 640, 100, 3, 28},                  // 18.6 + 10 = 28.6
    {"FiftyRoundsUpInFloat", 640, 100, 50, 320},       // 50 × 6.2f is 310.0f; 310 + 10
    {"FractionalAverage", 640, 100, 63.5f, 403},       // 393.7 + 10 = 403.7
    // W 640, F 620: s = 620 / 620 = 1, one pixel per point.
    {"OnePixelPerPointStart", 640, 620, 1, 11},
    {"OnePixelPerPointMiddle", 640, 620, 307, 317},
    {"OnePixelPerPointEnd", 640, 620, 620, 630},
    // W 1200, F 300: s = 1180 / 300 = 3.9333…; 3.9333 × 7 = 27.53 + 10.
    {"WideWindow", 1200, 300, 7, 37},
};

class GraphX : public testing::TestWithParam<TXCase> {};

// The fraction is cut off, not rounded: 3 points at 28.6 stand in column 28.
TEST_P(GraphX, MapsRawTotalToClientX) {
  const TXCase& c = GetParam();
  EXPECT_EQ(TGraphGeometry(c.windowWidth, c.fullMark).X(c.rawTotal), c.x);
}

INSTANTIATE_TEST_SUITE_P(Geometry, GraphX, testing::ValuesIn(kXCases), case_names::ByName());

struct TRawTotalCase {
  const char* name;
  float windowWidth, fullMark;
  int x;
  int rawTotal;
};

// −1 when x < 10, else trunc(F / (W − 20) × (x − 9)).
const TRawTotalCase kRawTotalCases[] = {
    {"LeftOfTheAxis", 640, 620, 9, -1},
    {"FarLeft", 640, 620, 0, -1},
    {"AxisStartReadsOnePoint", 640, 620, 10, 1},         // 1 × (10 − 9)
    {"OnePixelPerPoint", 640, 620, 300, 291},            // 300 − 9
    {"RightEndExceedsTheFullMark", 640, 620, 631, 622},  // x = W − 9: F + 2 / s = 622
    // F / (W − 20) = 100 / 620 = 0.16129.
    {"AxisStartAtSixPointTwo", 640, 100, 10, 0},    // 0.161
    {"FirstTickAtSixPointTwo", 640, 100, 16, 1},    // 7 × 0.16129 = 1.129
    {"FiftyTick", 640, 100, 320, 50},               // 311 × 0.16129 = 50.16
    {"RightEndAtSixPointTwo", 640, 100, 631, 100},  // 622 × 0.16129 = 100.32
};

class RawTotalAt : public testing::TestWithParam<TRawTotalCase> {};

// Counting from 9 and not from the axis start at 10 makes up for the fraction that X cuts off. At
// s = 6.2 the tick of 1 stands at 16, where 6 × 0.16129 = 0.97 would read 0, but 7 × 0.16129 =
// 1.129 reads 1. The two mappings are therefore not exact inverses.
TEST_P(RawTotalAt, ReadsTheRawTotalUnderX) {
  const TRawTotalCase& c = GetParam();
  EXPECT_EQ(TGraphGeometry(c.windowWidth, c.fullMark).RawTotalAt(c.x), c.rawTotal);
}

INSTANTIATE_TEST_SUITE_P(Geometry, RawTotalAt, testing::ValuesIn(kRawTotalCases),
                         case_names::ByName());

// With W = 640 the full marks 100, 620 and 10 give s = 6.2, 1 and 62, so half a step falls within
// the limits, below them and above them.
TEST(HitTolerance, IsHalfAStepWithinOneToFivePixels) {
  EXPECT_FLOAT_EQ(TGraphGeometry(640, 100).HitTolerance(), 3.1f);  // 6.2 × 0.5
  EXPECT_FLOAT_EQ(TGraphGeometry(640, 620).HitTolerance(), 1.0f);  // 0.5 raised to 1
  EXPECT_FLOAT_EQ(TGraphGeometry(640, 10).HitTolerance(), 5.0f);   // 31 lowered to 5
}

struct THitCase {
  const char* name;
  float fullMark;  // W is 640
  int x, y;
  // Number of the boundary that is hit, or 0 for none; 0 is free for this because the left end of
  // the axis cannot be hit.
  int hit;
};

// B = 434: the hit band is rows 374 (B − 60) to 392 (B − 42). Lines as
// drawn: 10 | 100 | 200 200 200 | 300 | 400 | 500 | 600 | 610 | 620.
const int kLines[20] = {10, 100, 200, 200, 200, 300, 400, 500, 600, 610, 620};
constexpr int kBottom = 434;

const THitCase kHitCases[] = {
    {"OnTheLine", 100, 100, 380, 1},
    {"WithinThreePointOneRight", 100, 103, 380, 1},  // 103 ≤ 100 + 3.1
    {"BeyondThreePointOneRight", 100, 104, 380, 0},
    {"WithinThreePointOneLeft", 100, 97, 380, 1},  // 96.9 ≤ 97
    {"BeyondThreePointOneLeft", 100, 96, 380, 0},
    {"ToleranceRaisedToOne", 620, 101, 380, 1},  // s = 1: 0.5 raised to 1
    {"ToleranceOfOneEndsThere", 620, 102, 380, 0},
    {"TopRowOfTheBand", 100, 100, 374, 1},
    {"AboveTheBand", 100, 100, 373, 0},
    {"BottomRowOfTheBand", 100, 100, 392, 1},
    {"BelowTheBand", 100, 100, 393, 0},
    {"CoincidingLinesGiveTheLowest", 100, 200, 380, 2},
    {"HighestBoundaryIsNineOfTen", 620, 610, 380, 9},
    {"RightEndIsNoBoundary", 620, 620, 380, 0},
    {"LeftEndIsNoBoundary", 620, 10, 380, 0},
};

class HitBoundaryAt : public testing::TestWithParam<THitCase> {};

TEST_P(HitBoundaryAt, FindsTheLineUnderThePointer) {
  const THitCase& c = GetParam();
  // With ten levels only entries 1 to 9 count as boundaries; entries 0 and 10 are the ends of the
  // axis. At x = 200 entries 2, 3 and 4 all match, and the lowest number wins.
  const TDrawnBoundaries lines{kLines, 10, kBottom, true};
  EXPECT_EQ(HitBoundary(TGraphGeometry(640, c.fullMark), lines, c.x, c.y), c.hit);
}

INSTANTIATE_TEST_SUITE_P(Geometry, HitBoundaryAt, testing::ValuesIn(kHitCases),
                         case_names::ByName());

TEST(HitBoundary, NothingIsHitWithoutAScoreSheet) {
  // The same point hits boundary 1 in the table above; only the last member differs here.
  const TDrawnBoundaries lines{kLines, 10, kBottom, false};
  EXPECT_EQ(HitBoundary(TGraphGeometry(640, 100), lines, 100, 380), 0);
}

TEST(HitBoundary, FiveLevelsStopAtTheFourthBoundary) {
  // Five levels: boundaries 1..4 (100, 200, 200, 200); entry 5 (300) is the right end.
  const TDrawnBoundaries lines{kLines, 5, kBottom, true};
  EXPECT_EQ(HitBoundary(TGraphGeometry(640, 620), lines, 200, 380), 2);
  // The pointer is exactly on entry 5, which would be a boundary with ten levels. The level count
  // sets the limit, not the filled length of the array.
  EXPECT_EQ(HitBoundary(TGraphGeometry(640, 620), lines, 300, 380), 0);
}

}  // namespace
