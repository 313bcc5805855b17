// GIF files for the support page, which is read by any browser. Qt reads GIF
// but does not write it, so the encoder is our own: one image, a global
// palette of at most 256 colours, LZW-compressed.
#pragma once

#include <QByteArray>
#include <QImage>

// The image with its most frequent colours as the palette; every other
// colour is drawn with the nearest palette colour, without dithering.
QImage ToGifPalette(const QImage& image);

// The GIF file of an 8-bit indexed image.
QByteArray EncodeGif(const QImage& indexed);
