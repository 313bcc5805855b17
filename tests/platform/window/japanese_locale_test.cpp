// Qt's sizes and dates read Japanese under LC_ALL=C (as this
// suite runs), while the environment stays the user's. Runs without an
// application object, as the program does before it makes one.
#include "platform/qt/window/japanese_locale.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <cstdlib>
#include <string>

namespace {

TEST(JapaneseLocale, SystemAndDefaultLocaleAreJapaneseAndTheEnvironmentStays) {
  ASSERT_STREQ(std::getenv("LC_ALL"), "C");
  win::UseJapaneseLocale();
  EXPECT_STREQ(std::getenv("LC_ALL"), "C");
  for (const QLocale& locale : {QLocale::system(), QLocale()}) {
    EXPECT_EQ(locale.language(), QLocale::Japanese);
    EXPECT_EQ(locale.formattedDataSize(3).toStdString(), "3 バイト");
    EXPECT_EQ(locale.toString(QDate(2027, 1, 5), QLocale::ShortFormat).toStdString(), "2027/01/05");
  }
}

}  // namespace
