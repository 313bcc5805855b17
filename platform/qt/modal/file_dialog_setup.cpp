#include "file_dialog_setup.h"

#include <QFile>

#include "modal_texts.h"
#include "qt_text.h"

namespace win {

QString NameFilter(std::string_view descriptionCp932, std::string_view patterns) {
  QStringList qtPatterns;
  const QStringList windowsPatterns =
      QString::fromLatin1(patterns.data(), patterns.size()).split(';', Qt::SkipEmptyParts);
  for (const QString& pattern : windowsPatterns) {
    const QString trimmed = pattern.trimmed();
    qtPatterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
  }
  return QtText(descriptionCp932).trimmed() + " (" + qtPatterns.join(' ') + ')';
}

QString SuffixOf(std::string_view defaultExtension) {
  QString suffix = QString::fromLatin1(defaultExtension.data(), defaultExtension.size()).trimmed();
  if (suffix.startsWith('*')) suffix.remove(0, 1);
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  if (suffix.contains('*') || suffix.contains('?') || suffix.contains(';')) return {};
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
  }
  setup.defaultSuffix = SuffixOf(request.defaultExtension);
  setup.directory = QFile::decodeName(QByteArray::fromStdString(request.initialFolder));
  setup.selectedFile = QFile::decodeName(QByteArray::fromStdString(request.fileName));
  return setup;
}

}  // namespace win
