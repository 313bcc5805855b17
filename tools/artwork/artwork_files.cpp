/*
 * Draws the artwork in memory and writes it below one resources folder, as PNG files or, for the
 * support pictures, as GIF files. WriteArtwork creates the five subfolders and then runs one
 * writer per group; Save and SaveGif do the actual writing. The first failure prints its message
 * where it happens and travels back up the && chains as false, so nothing after it is attempted,
 * while files written before it stay on disk.
 */
#include "artwork_files.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <array>
#include <cstdio>

#include "checklist_pictures.h"
#include "drag_cursors.h"
#include "gif_file.h"
#include "graph_background.h"
#include "help_pictures.h"
#include "maker_logo.h"
#include "program_icons.h"
#include "resources/cursor_hotspots.h"
#include "support_pictures.h"
#include "title_picture.h"

namespace {

bool Save(const QDir& resources, const QString& file, const QImage& image) {
  const QString path = resources.filePath(file);
  // The format is named outright, so the file suffix plays no part in choosing it.
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// The encoder checks itself: the file must read back as the very image.
bool SaveGif(const QDir& resources, const QString& file, const QImage& image) {
  const QImage indexed = ToGifPalette(image);
  const QByteArray gif = EncodeGif(indexed);
  const QImage readBack = QImage::fromData(gif, "GIF");
  // The comparison is with the palette version, because reducing a picture of more than 256
  // colours changes some pixels. Both sides become RGB32 so that colours are compared and not
  // palette indices. The check comes before the file is opened, so a failure leaves an older file
  // as it was.
  if (readBack.convertToFormat(QImage::Format_RGB32) !=
      indexed.convertToFormat(QImage::Format_RGB32)) {
    std::fprintf(stderr, "%s does not read back as drawn\n", qPrintable(file));
    return false;
  }
  QFile out(resources.filePath(file));
  if (out.open(QIODevice::WriteOnly) && out.write(gif) == gif.size()) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
  return false;
}

bool WriteSupportPictures(const QDir& resources) {
  return SaveGif(resources, "support/orbel.gif", DrawSupportLogo()) &&
         SaveGif(resources, "support/software.gif", DrawSoftwareBanner()) &&
         SaveGif(resources, "support/mark.gif", DrawSupportMark());
}

bool WriteHelpPictures(const QDir& resources) {
  return Save(resources, "help/sheet_layout.png", DrawSheetLayoutPicture()) &&
         Save(resources, "help/paste_back.png", DrawPasteBackPicture()) &&
         Save(resources, "help/import_error.png", DrawImportErrorPicture()) &&
         Save(resources, "help/check_totals.png", DrawTotalsColumnPicture()) &&
         Save(resources, "help/check_class_rows.png", DrawClassRowPicture()) &&
         Save(resources, "help/check_names_after.png", DrawNamesAfterScoresPicture()) &&
         Save(resources, "help/check_stacked.png", DrawStackedClassesPicture()) &&
         Save(resources, "help/check_end_row.png", DrawEndRowPicture());
}

bool WritePictures(const QDir& resources) {
  return Save(resources, "pictures/IDB_BITMAP_1.png", DrawTitlePicture()) &&
         Save(resources, "pictures/IDB_BITMAP_2.png", DrawSixteenColourBackground()) &&
         Save(resources, "pictures/IDB_BITMAP_4.png", DrawTrueColourBackground()) &&
         Save(resources, "pictures/IDB_BITMAP_4@2x.png", DrawTrueColourBackground(2)) &&
         Save(resources, "pictures/IDB_ORBEL_BMP.png", DrawMakerLogo()) &&
         Save(resources, "pictures/IDB_ORBEL_BMP@2x.png", DrawMakerLogo(2));
}

bool WriteIcons(const QDir& resources) {
  for (int size : std::array{16, 24, 32, 48, 64, 128, 256}) {
    const QString suffix = QString("_%1.png").arg(size);
    if (!Save(resources, "icons/IDI_ICON_1" + suffix, DrawProgramIcon(size)) ||
        !Save(resources, "icons/IDI_ICON_3" + suffix, DrawLevelFileIcon(size))) {
      return false;
    }
  }
  return true;
}

bool WriteCursors(const QDir& resources) {
  // The table position is also the cursor index, so the order of kDragCursors decides which
  // drawing lands in which file. DrawDragCursor takes 0 to 29, so the table must not grow beyond
  // thirty entries.
  for (int index = 0; index < static_cast<int>(resources::kDragCursors.size()); ++index) {
    const std::string_view file = resources::kDragCursors[index].file;
    // A string view need not end in a zero, so its length is passed along.
    const QString name = QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
    if (!Save(resources, "cursors/" + name, DrawDragCursor(index))) return false;
  }
  return true;
}

}  // namespace

bool WriteArtwork(const QDir& resources) {
  // The folders come first because saving a file does not create them. mkpath also succeeds for a
  // folder that exists, so the tool can run again over its own output.
  for (const char* folder : {"pictures", "icons", "cursors", "support", "help"}) {
    if (!resources.mkpath(folder)) {
      std::fprintf(stderr, "cannot create %s\n", qPrintable(resources.filePath(folder)));
      return false;
    }
  }
  return WritePictures(resources) && WriteIcons(resources) && WriteCursors(resources) &&
         WriteSupportPictures(resources) && WriteHelpPictures(resources);
}
