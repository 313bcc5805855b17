// The project's mark in the version and printing boxes, 88 x 24: a small bar
// chart beside the name "DAZEZED" on a white badge.
#pragma once

#include <QImage>

QImage DrawMakerLogo();
