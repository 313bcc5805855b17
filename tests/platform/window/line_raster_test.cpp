// The clipped one-pixel line against the whole line: inside the bounds the
// same points in the same order, and no more work than the points inside.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/window/line_raster.h"

namespace {

using win::TRasterBounds;
using win::TRasterPoint;
using Points = std::vector<std::pair<std::int64_t, std::int64_t>>;

// The loop LineTo ran before lines were clipped: every point from the start
// to the one before the end, kept only where it lies within the bounds.
Points WholeLineWithin(TRasterPoint from, TRasterPoint to, const TRasterBounds& bounds) {
  const std::int64_t dx = std::abs(to.x - from.x);
  const std::int64_t dy = -std::abs(to.y - from.y);
  const std::int64_t stepX = from.x < to.x ? 1 : -1;
  const std::int64_t stepY = from.y < to.y ? 1 : -1;
  std::int64_t error = dx + dy;
  std::int64_t x = from.x;
  std::int64_t y = from.y;
  Points points;
  while (x != to.x || y != to.y) {
    if (x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom)
      points.push_back({x, y});
    const std::int64_t doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
  return points;
}

Points Clipped(TRasterPoint from, TRasterPoint to, const TRasterBounds& bounds) {
  Points points;
  win::RasterizeLine(from, to, bounds, [&](std::int64_t x, std::int64_t y) {
    points.push_back({x, y});
  });
  return points;
}

constexpr TRasterBounds kSurface{0, 0, 40, 30};

struct TLineCase {
  const char* name;
  TRasterPoint from, to;
};

void PrintTo(const TLineCase& c, std::ostream* out) { *out << c.name; }

// Lines whose whole raster is cheap enough to walk.
const TLineCase kLineCases[] = {
    {"ShallowEastInside", {2, 5}, {30, 12}},
    {"ShallowWestInside", {30, 12}, {2, 5}},
    {"SteepSouthInside", {5, 1}, {12, 28}},
    {"SteepNorthInside", {12, 28}, {5, 1}},
    {"ShallowEastAcross", {-500, -7}, {900, 61}},
    {"ShallowWestAcross", {900, 61}, {-500, -7}},
    {"ShallowEastUpAcross", {-500, 61}, {900, -7}},
    {"ShallowWestUpAcross", {900, -7}, {-500, 61}},
    {"SteepSouthAcross", {-3, -700}, {45, 800}},
    {"SteepNorthAcross", {45, 800}, {-3, -700}},
    {"SteepSouthWestAcross", {45, -700}, {-3, 800}},
    {"SteepNorthEastAcross", {-3, 800}, {45, -700}},
    {"HorizontalAcross", {-1000, 17}, {1000, 17}},
    {"VerticalAcross", {21, 1000}, {21, -1000}},
    {"DiagonalThroughTopLeftCorner", {-100, -100}, {100, 100}},
    {"DiagonalThroughBottomLeftCorner", {-50, 79}, {50, -21}},
    {"DiagonalThroughBottomRightCorner", {139, 129}, {-61, -71}},
    {"GrazingTheTopRightCorner", {0, -40}, {80, 40}},
    {"StartInsideEndFarOutside", {10, 10}, {-3000, 1400}},
    {"StartFarOutsideEndInside", {-3000, 1400}, {10, 10}},
    {"EndJustPastTheSurface", {-10, 29}, {40, 29}},
    {"EndOnTheSurfacesLastColumn", {-10, 3}, {39, 3}},
    {"AboveTheSurface", {-100, -1}, {200, -1}},
    {"LeftOfTheSurface", {-1, -100}, {-1, 200}},
    {"MissingTheTopLeftCorner", {-20, 1}, {1, -20}},
    {"MissingTheBottomRightCorner", {60, 20}, {30, 50}},
    {"ParallelBelowTheSurface", {-100, 30}, {100, 30}},
    {"ZeroLength", {4, 4}, {4, 4}},
    {"ZeroLengthOutside", {-4, -4}, {-4, -4}},
    {"LongShallowWithoutPeriod", {-4000003, -1999}, {3999989, 2011}},
    {"LongSteepWithoutPeriod", {1777, 4000019}, {-1801, -3999997}},
};

class LineWithinSurface : public testing::TestWithParam<TLineCase> {};

TEST_P(LineWithinSurface, PaintsTheWholeLinesPointsWithinTheSurface) {
  const TLineCase& c = GetParam();
  EXPECT_EQ(Clipped(c.from, c.to, kSurface), WholeLineWithin(c.from, c.to, kSurface));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineWithinSurface, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines whose end points lie near ±2^31. Each passes exactly through the
// lattice point `through`, a few steps before the surface: there the loop's
// error term is what it was at the start, and steps of the same direction
// (the primitive `step`) repeat whatever the line's length. So the whole line
// within the surface is the short line from `through` onwards.
struct TFarLineCase {
  const char* name;
  TRasterPoint through;
  TRasterPoint step;
};

void PrintTo(const TFarLineCase& c, std::ostream* out) { *out << c.name; }

const TFarLineCase kFarLineCases[] = {
    {"ShallowEast", {-6, 2}, {7, 3}},       {"ShallowWest", {45, 27}, {-7, -3}},
    {"ShallowEastUp", {-6, 27}, {7, -3}},   {"ShallowWestDown", {45, 2}, {-7, 3}},
    {"SteepSouth", {3, -5}, {2, 9}},        {"SteepNorth", {36, 34}, {-2, -9}},
    {"SteepSouthWest", {36, -5}, {-2, 9}},  {"SteepNorthEast", {3, 34}, {2, -9}},
    {"Diagonal", {-3, -3}, {1, 1}},         {"AntiDiagonal", {42, -3}, {-1, 1}},
    {"AlmostHorizontal", {-2, 8}, {97, 1}}, {"AlmostVertical", {19, -2}, {1, 89}},
    {"Horizontal", {-1, 13}, {1, 0}},       {"Vertical", {7, 31}, {0, -1}},
};

class FarLineWithinSurface : public testing::TestWithParam<TFarLineCase> {};

TEST_P(FarLineWithinSurface, MatchesTheLineFromALatticePointBeforeTheSurface) {
  const TFarLineCase& c = GetParam();
  const std::int64_t limit = std::int64_t{1} << 31;
  const std::int64_t major = std::max(std::abs(c.step.x), std::abs(c.step.y));
  // As many steps as keep both ends just within ±2^31.
  const std::int64_t back = (limit - 64) / major;
  const std::int64_t ahead = (limit - 64) / major - 1;
  const TRasterPoint from{c.through.x - back * c.step.x, c.through.y - back * c.step.y};
  const TRasterPoint to{c.through.x + ahead * c.step.x, c.through.y + ahead * c.step.y};
  const std::int64_t across = 80 / major + 2;
  const TRasterPoint beyond{c.through.x + across * c.step.x, c.through.y + across * c.step.y};
  const Points clipped = Clipped(from, to, kSurface);
  EXPECT_FALSE(clipped.empty());
  EXPECT_EQ(clipped, WholeLineWithin(c.through, beyond, kSurface));
}

INSTANTIATE_TEST_SUITE_P(Lines, FarLineWithinSurface, testing::ValuesIn(kFarLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Many short lines around a small surface, every end point combination of a
// fixed pseudo-random sequence.
TEST(ClippedLines, RandomLinesAroundTheSurfaceMatchTheWholeLine) {
  std::mt19937_64 random(20240613);
  std::uniform_int_distribution<std::int64_t> coordinate(-120, 160);
  const TRasterBounds surface{3, -2, 19, 11};
  for (int i = 0; i < 20000; ++i) {
    const TRasterPoint from{coordinate(random), coordinate(random)};
    const TRasterPoint to{coordinate(random), coordinate(random)};
    ASSERT_EQ(Clipped(from, to, surface), WholeLineWithin(from, to, surface))
        << "from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
  }
}

// A line can visit at most one point per column (or row) of the surface:
// the plot calls count the work, whatever the distance of the end points.
TEST(ClippedLines, FarEndPointsCostOnlyThePointsOnTheSurface) {
  const std::int64_t far = 1'000'000'000;
  struct {
    const char* name;
    TRasterPoint from, to;
    bool crosses;
  } const lines[] = {
      {"ShallowAcross", {-far, -3}, {far, 41}, true},
      {"SteepAcross", {-5, -far}, {43, far}, true},
      {"CornerToCorner", {-far, -far}, {far, far}, true},
      {"NearTheLimits", {-win::kRasterLimit, 7}, {win::kRasterLimit, 23}, true},
      {"MissingTheSurface", {-far, far}, {far, far - 1}, false},
  };
  for (const auto& line : lines) {
    std::int64_t visits = 0;
    win::RasterizeLine(line.from, line.to, kSurface, [&](std::int64_t, std::int64_t) { ++visits; });
    EXPECT_LE(visits, kSurface.right - kSurface.left) << line.name;
    EXPECT_EQ(visits > 0, line.crosses) << line.name;
  }
}

}  // namespace
