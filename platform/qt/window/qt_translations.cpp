/*
 * Installs two translators in order, Qt's Japanese catalogue and then the table of gaps. The
 * application object must exist first, as it becomes their parent.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "qt_text_gaps.h"

namespace win {

bool InstallQtTranslations(const QString& folder) {
  const QString from =
      folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_ja"), from) ||
      !QCoreApplication::installTranslator(translator)) {
    // Deleted here, or a failed attempt would stay with the application until its end.
    delete translator;
    return false;
  }
  // Searched before Qt's own, as the later one.
  QCoreApplication::installTranslator(new TQtTextGaps(QCoreApplication::instance()));
  return true;
}

}  // namespace win
