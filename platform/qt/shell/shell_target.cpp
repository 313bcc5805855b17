/*
 * Sorts a given name into address or local path: "mailto:x" stays an address as given, while
 * "docs/../a.txt" with the directory "/home/u" becomes "/home/u/a.txt".
 */
#include "shell_target.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace win {

TShellTarget ResolveShellTarget(std::string_view file, std::string_view directory) {
  const QString given = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  QString path = given;
  if (scheme.match(given).hasMatch()) {
    const QUrl url(given);
    if (!url.isLocalFile()) return {true, given.toStdString()};
    path = url.toLocalFile();
  }
  // An empty directory means the current one; a path that is already absolute ignores the base.
  const QString base =
      directory.empty()
          ? QDir::currentPath()
          : QString::fromUtf8(directory.data(), static_cast<qsizetype>(directory.size()));
  return {false, QDir::cleanPath(QDir(base).absoluteFilePath(path)).toStdString()};
}

}  // namespace win
