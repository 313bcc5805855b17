/*
 * Builds one drag cursor from its index: the index is split into a figure set and a number within
 * the set, the figure is painted on a transparent square, and two neighbouring level numbers are
 * added beside it. Number 0 of a set is the figure alone.
 */
#include "drag_cursors.h"

#include <QPainter>

#include "cursor_digits.h"
#include "cursor_figures.h"
#include "resources/cursor_hotspots.h"

namespace {

enum CursorSet { kChickSet, kRocketSet, kArrowSet };

// Where the two level numbers go: the lower level's number at the figure's
// left, right-aligned to `lowerRight`; the upper level's at its right,
// either right-aligned (chick, rocket) or left-aligned (arrow).
struct NumberPlaces {
  QPoint lowerRight;
  QPoint upperAnchor;
  bool upperRightAligned;
};

// Anchors are glyph pixels without the white rim, so one more pixel around each number is painted.
NumberPlaces PlacesFor(int set) {
  switch (set) {
    case kChickSet:
      return {{5, 21}, {30, 2}, true};
    case kRocketSet:
      return {{6, 22}, {30, 2}, true};
    default:
      return {{11, 16}, {21, 16}, false};
  }
}

void DrawFigure(QPainter& painter, int set, int k) {
  switch (set) {
    case kChickSet:
      if (k == 0) {
        DrawRestingChick(painter);
      } else {
        DrawCarriedChick(painter);
      }
      break;
    case kRocketSet:
      // The flame burns only when level numbers are shown; the rocket of number 0 has none.
      DrawRocket(painter, k != 0);
      break;
    default:
      DrawUpArrow(painter);
      break;
  }
}

void DrawLevelNumbers(QImage& cursor, int set, int k) {
  const NumberPlaces places = PlacesFor(set);
  const int lower = k;
  const int upper = k + 1;
  // The + 1 makes the anchor the last inked column. For the chick with k = 9 the lower number is 5
  // wide and fills columns 1 to 5; the upper number 10 is 9 wide and fills 22 to 30.
  DrawNumber(cursor, lower, {places.lowerRight.x() - NumberWidth(lower) + 1, places.lowerRight.y()},
             kLowerLevelBlue);
  const int upperLeft = places.upperRightAligned ? places.upperAnchor.x() - NumberWidth(upper) + 1
                                                 : places.upperAnchor.x();
  DrawNumber(cursor, upper, {upperLeft, places.upperAnchor.y()}, kUpperLevelGreen);
}

}  // namespace

QImage DrawDragCursor(int index) {
  // With ten cursors to a set, index 17 gives set 1, the rocket, and k = 7, shown with the numbers
  // 7 and 8.
  const int set = index / resources::kCursorsPerSet;
  const int k = index % resources::kCursorsPerSet;
  QImage cursor(resources::kCursorSize, resources::kCursorSize,
                QImage::Format_ARGB32_Premultiplied);
  cursor.fill(Qt::transparent);
  {
    // This painter must end with its block, because DrawNumber opens its own painter on the same
    // image and Qt allows one at a time.
    QPainter painter(&cursor);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFigure(painter, set, k);
  }
  if (k != 0) DrawLevelNumbers(cursor, set, k);
  return cursor.convertToFormat(QImage::Format_ARGB32);
}
