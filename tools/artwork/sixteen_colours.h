// Reduction of a drawn picture to a fixed palette of at most 16 colours, for
// the pictures that must suit a 16-colour display.
#pragma once

#include <QImage>
#include <QList>

// Every pixel becomes the nearest palette colour; the result is an indexed
// image whose colour table is exactly `palette`.
QImage ToPalette(const QImage& picture, const QList<QRgb>& palette);
