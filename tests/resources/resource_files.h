// Where the tests find the committed artwork, and the measures they take of it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <string>

inline std::string ResourcePath(const std::string& file) {
  return std::string(DAZEZED_RESOURCES_DIR) + "/" + file;
}

inline QImage LoadResource(const std::string& file) {
  return QImage(QString::fromStdString(ResourcePath(file)));
}

inline double Luminance(QRgb pixel) {
  return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}
