// Qt's own dialogs speak Japanese once the layer has loaded Qt's
// translations; without the file the program goes on in Qt's English.
#include "platform/qt/window/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

QString SaveAsCaption() { return QCoreApplication::translate("QFileDialog", "Save As"); }

TEST(QtTranslations, LoadsQtsJapaneseTextsAndGoesOnWithoutThem) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_FALSE(win::InstallQtTranslations(empty.path()));
  EXPECT_EQ(SaveAsCaption(), QStringLiteral("Save As"));

  ASSERT_TRUE(win::InstallQtTranslations());
  EXPECT_EQ(SaveAsCaption(), QStringLiteral("名前を付けて保存"));
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("印刷"));
  // The texts Qt's translation leaves in English, in the contexts the
  // dialogs ask for them in; the same words elsewhere are not ours.
  struct TGapCase {
    const char* context;
    const char* english;
    const char* japanese;
  };
  for (const TGapCase& c : {TGapCase{"QPrintSettingsOutput", "Pages", "ページ指定"},
                            TGapCase{"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
                            TGapCase{"QPrintPropertiesWidget", "Advanced", "詳細設定"},
                            TGapCase{"QAbstractFileIconProvider", "Folder", "フォルダ"},
                            TGapCase{"QNoSuchContext", "Advanced", "Advanced"}}) {
    EXPECT_EQ(QCoreApplication::translate(c.context, c.english).toStdString(), c.japanese)
        << c.context << " " << c.english;
  }
  // A deleted translator is removed from the application.
  qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

}  // namespace
