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
  // A deleted translator is removed from the application.
  qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

}  // namespace
