// The contents page lists every topic page the help has, and every page it
// links is there; the build puts the pages beside the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "help_folder.h"

namespace win::test {
namespace {

QStringList LinkedPages(const QString& contentsPath) {
  QFile file(contentsPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(file.readAll());
  QStringList pages;
  for (const QRegularExpressionMatch& link :
       QRegularExpression(QStringLiteral("href=\"([^\"]+)\"")).globalMatch(html)) {
    if (link.captured(1).endsWith(QStringLiteral(".html"))) pages << link.captured(1);
  }
  pages.sort();
  return pages;
}

TEST(HelpContentsTest, LinksEveryTopicPageAndOnlyPagesThatExist) {
  const QDir pages(SourcePagesFolder());
  QStringList topics = pages.entryList({QStringLiteral("context_*.html")}, QDir::Files);
  topics.sort();
  ASSERT_FALSE(topics.isEmpty());
  EXPECT_EQ(LinkedPages(pages.filePath(QStringLiteral("index.html"))), topics);
}

TEST(HelpContentsTest, BuildCopiesThePagesBesideTheProgram) {
  const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/dazezed.HLP"));
  const QDir source(SourcePagesFolder());
  const QStringList names = source.entryList(QDir::Files);
  EXPECT_EQ(installed.entryList(QDir::Files), names);
  for (const QString& name : names) {
    QFile copy(installed.filePath(name)), original(source.filePath(name));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly))
        << name.toStdString();
    EXPECT_EQ(copy.readAll(), original.readAll()) << name.toStdString();
  }
}

}  // namespace
}  // namespace win::test
