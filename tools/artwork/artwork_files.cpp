#include "artwork_files.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdio>

#include "drag_cursors.h"
#include "graph_background.h"
#include "maker_logo.h"
#include "program_icons.h"
#include "resources/cursor_hotspots.h"
#include "title_picture.h"

namespace {

bool Save(const QDir& resources, const QString& file, const QImage& image) {
  const QString path = resources.filePath(file);
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool WritePictures(const QDir& resources) {
  return Save(resources, "pictures/IDB_BITMAP_1.png", DrawTitlePicture()) &&
         Save(resources, "pictures/IDB_BITMAP_2.png", DrawSixteenColourBackground()) &&
         Save(resources, "pictures/IDB_BITMAP_4.png", DrawTrueColourBackground()) &&
         Save(resources, "pictures/IDB_ORBEL_BMP.png", DrawMakerLogo());
}

bool WriteIcons(const QDir& resources) {
  for (int size : std::array{16, 32, 48}) {
    const QString suffix = QString("_%1.png").arg(size);
    if (!Save(resources, "icons/IDI_ICON_1" + suffix, DrawProgramIcon(size)) ||
        !Save(resources, "icons/IDI_ICON_3" + suffix, DrawLevelFileIcon(size))) {
      return false;
    }
  }
  return true;
}

bool WriteCursors(const QDir& resources) {
  for (int index = 0; index < static_cast<int>(resources::kDragCursors.size()); ++index) {
    const std::string_view file = resources::kDragCursors[index].file;
    const QString name = QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
    if (!Save(resources, "cursors/" + name, DrawDragCursor(index))) return false;
  }
  return true;
}

}  // namespace

bool WriteArtwork(const QDir& resources) {
  for (const char* folder : {"pictures", "icons", "cursors"}) {
    if (!resources.mkpath(folder)) {
      std::fprintf(stderr, "cannot create %s\n", qPrintable(resources.filePath(folder)));
      return false;
    }
  }
  return WritePictures(resources) && WriteIcons(resources) && WriteCursors(resources);
}
