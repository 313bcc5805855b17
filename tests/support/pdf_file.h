// What a test needs to know of a PDF file: that it is one, and its pages as
// poppler's pdfinfo reads them.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

struct TPdfInfo {
  int pages = 0;
  QString pageSize;  // "841.89 x 595.276 pts (A4)"
};

// nullopt when pdfinfo is not installed or cannot read the file.
inline std::optional<TPdfInfo> ReadPdfInfo(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  if (!pdfinfo.waitForFinished() || pdfinfo.exitStatus() != QProcess::NormalExit ||
      pdfinfo.exitCode() != 0) {
    return std::nullopt;
  }
  TPdfInfo info;
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) continue;
    const QString key = line.left(colon);
    const QString value = line.mid(colon + 1).trimmed();
    if (key == QStringLiteral("Pages")) info.pages = value.toInt();
    if (key == QStringLiteral("Page size")) info.pageSize = value;
  }
  return info;
}

// The first image on the PDF's pages as poppler's pdfimages takes it out,
// written beside the file; a null image when it cannot.
inline QImage FirstPdfImage(const QString& path) {
  const QString root = path + QStringLiteral(".image");
  QProcess pdfimages;
  pdfimages.start(QStringLiteral("pdfimages"),
                  {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), path, root});
  if (!pdfimages.waitForFinished() || pdfimages.exitCode() != 0) return {};
  return QImage(root + QStringLiteral("-000.png"));
}
