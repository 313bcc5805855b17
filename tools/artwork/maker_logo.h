// The project's mark in the version and printing boxes, 88 x 24: a small bar
// chart beside the name "DAZEZED" on a white badge; at `scale` times the
// pixels for high-density screens.
#pragma once

#include <QImage>

QImage DrawMakerLogo(int scale = 1);
