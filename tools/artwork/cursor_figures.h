// The figures of the three drag-cursor sets, each drawn so that its hot spot
// is the point it naturally points with.
#pragma once

class QPainter;

// Sitting and facing left; the beak tip touches (0, 16).
void DrawRestingChick(QPainter& painter);

// Held up by the tuft on its head, which touches (8, 0); the feet dangle.
void DrawCarriedChick(QPainter& painter);

// Flying up and to the left with its nose at (0, 0); the flame trails
// towards the lower right.
void DrawRocket(QPainter& painter, bool withFlame);

// A plain arrow whose tip is the pixel (16, 0).
void DrawUpArrow(QPainter& painter);
