/*
 * Copies the help pages of the source tree into a temporary folder, where a test can add or
 * overwrite pages without touching the originals.
 */
#include "help_folder.h"

#include <QDir>
#include <QFile>

namespace win::test {

QString SourcePagesFolder() { return QStringLiteral(DAZEZED_HELP_PAGES_DIR); }

THelpFolder::THelpFolder() {
  const QDir source(SourcePagesFolder());
  const QStringList names = source.entryList(QDir::Files);
  // An empty list also makes the folder invalid, since a wrong source path would otherwise pass as
  // a copy without pages.
  valid_ = dir_.isValid() && !names.isEmpty();
  for (const QString& name : names)
    valid_ = valid_ && QFile::copy(source.filePath(name), dir_.filePath(name));
}

std::string THelpFolder::Path() const { return QFile::encodeName(dir_.path()).toStdString(); }

bool THelpFolder::WritePage(const QString& name, const QByteArray& html) const {
  QFile file(dir_.filePath(name));
  return file.open(QIODevice::WriteOnly) && file.write(html) == html.size();
}

}  // namespace win::test
