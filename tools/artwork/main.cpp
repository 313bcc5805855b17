// Draws the program's artwork into a resources folder:
//   dazezed-artwork <resources folder>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "artwork_files.h"

namespace {

// The artwork is drawn with these faces; a substitute would change the files.
bool HasFonts() {
  bool found = true;
  for (const char* family : {"IPAGothic", "Liberation Sans"}) {
    if (!QFontDatabase::hasFamily(family)) {
      std::fprintf(stderr, "font %s is not installed\n", family);
      found = false;
    }
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: dazezed-artwork <resources folder>\n");
    return 2;
  }
  if (!HasFonts()) return 1;
  return WriteArtwork(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}
