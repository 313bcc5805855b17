/*
 * Translates a file-dialog request into plain values for a Qt dialog, without opening one.
 * SetUpFileDialog drives the rest: each filter pair goes through NameFilter, the default extension
 * through SuffixOf and the title through DialogTitle. Filters and suffix are checked against the
 * same list of program patterns, so they agree on what counts as a program.
 */
#include "file_dialog_setup.h"

#include <QFile>
#include <algorithm>

#include "modal_texts.h"
#include "qt_text.h"

namespace win {
namespace {

QStringList SplitPatterns(std::string_view patterns) {
  QStringList split;
  for (const QString& pattern :
       QString::fromLatin1(patterns.data(), static_cast<qsizetype>(patterns.size()))
           .split(';', Qt::SkipEmptyParts)) {
    split << pattern.trimmed();
  }
  return split;
}

bool IsProgramPattern(const QString& pattern) {
  static const QStringList kProgramPatterns = {"*.exe", "*.com", "*.bat", "*.pif"};
  return kProgramPatterns.contains(pattern, Qt::CaseInsensitive);
}

}  // namespace

bool IsProgramPatterns(std::string_view patterns) {
  const QStringList split = SplitPatterns(patterns);
  // all_of is true for an empty list, so the emptiness check keeps a filter without patterns from
  // counting as programs.
  return !split.isEmpty() && std::all_of(split.begin(), split.end(), IsProgramPattern);
}

QString NameFilter(std::string_view descriptionCp932, std::string_view patterns) {
  QStringList qtPatterns =
      IsProgramPatterns(patterns) ? QStringList{QStringLiteral("*")} : SplitPatterns(patterns);
  for (QString& pattern : qtPatterns) {
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
  }
  return QtText(descriptionCp932).trimmed() + " (" + qtPatterns.join(' ') + ')';
}

QString SuffixOf(std::string_view defaultExtension) {
  QString suffix =
      QString::fromLatin1(defaultExtension.data(), static_cast<qsizetype>(defaultExtension.size()))
          .trimmed();
  // The star goes before the dot: "*.txt" becomes ".txt", then "txt". "*.*" leaves "*", which the
  // wildcard check below turns into no suffix.
  if (suffix.startsWith('*')) suffix.remove(0, 1);
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  if (suffix.contains('*') || suffix.contains('?') || suffix.contains(';')) return {};
  if (IsProgramPattern("*." + suffix)) return {};
  return suffix;
}

std::string DialogTitle(const TFileDialogRequest& request) {
  if (!request.title.empty()) return request.title;
  return std::string(request.forOpen ? modal_texts::kOpenTitle : modal_texts::kSaveTitle);
}

TFileDialogSetup SetUpFileDialog(const TFileDialogRequest& request) {
  TFileDialogSetup setup;
  setup.acceptMode = request.forOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave;
  setup.title = QtText(DialogTitle(request));
  for (const auto& [description, patterns] : request.filter) {
    setup.nameFilters << NameFilter(description, patterns);
    // The same finished string goes into both lists, so a filter can be found in programFilters by
    // its text.
    if (IsProgramPatterns(patterns)) setup.programFilters << setup.nameFilters.back();
  }
  setup.defaultSuffix = SuffixOf(request.defaultExtension);
  // Paths are host bytes, unlike the CP932 descriptions, so they are decoded as file names and not
  // through QtText.
  setup.directory = QFile::decodeName(QByteArray::fromStdString(request.initialFolder));
  setup.selectedFile = QFile::decodeName(QByteArray::fromStdString(request.fileName));
  return setup;
}

}  // namespace win
