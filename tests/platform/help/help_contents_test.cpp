// The contents page lists every topic page the help has, and every page it
// links is there; the build puts the pages beside the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "help_folder.h"
#include "platform/qt/help/help_browser.h"
#include "url_catcher.h"

namespace win::test {
namespace {

// The values of one attribute in a page, such as every href or src.
QStringList AttributeValues(const QString& pagePath, const QString& attribute) {
  QFile file(pagePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(file.readAll());
  QStringList values;
  for (const QRegularExpressionMatch& match :
       QRegularExpression(attribute + QStringLiteral("=\"([^\"]+)\"")).globalMatch(html))
    values << match.captured(1);
  return values;
}

QStringList LinkedPages(const QString& contentsPath) {
  QStringList pages;
  for (const QString& link : AttributeValues(contentsPath, QStringLiteral("href"))) {
    if (link.endsWith(QStringLiteral(".html"))) pages << link;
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

// The sheet's layout, pasting the result back and the import's messages
// each come with a picture, and every picture a page shows is there.
TEST(HelpContentsTest, TopicsShowTheirPicturesFromTheHelpFolder) {
  const QDir pages(SourcePagesFolder());
  for (const char* topic : {"context_2.html", "context_7.html", "context_8.html"}) {
    EXPECT_FALSE(AttributeValues(pages.filePath(topic), QStringLiteral("src")).isEmpty()) << topic;
  }
  for (const QString& page : pages.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    for (const QString& picture : AttributeValues(pages.filePath(page), QStringLiteral("src")))
      EXPECT_TRUE(QFile::exists(pages.filePath(picture)))
          << page.toStdString() << ": " << picture.toStdString();
  }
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

// The contents link the Japanese user guide, which the build and the
// install put into the help folder; the help window shows it with its
// pictures.
TEST(HelpContentsTest, LinksTheJapaneseGuideThatTheHelpWindowShows) {
  const QDir source(SourcePagesFolder());
  QStringList guides;
  for (const QString& link :
       AttributeValues(source.filePath(QStringLiteral("index.html")), QStringLiteral("href"))) {
    if (link.endsWith(QStringLiteral(".md"))) guides << link;
  }
  ASSERT_EQ(guides, QStringList{QStringLiteral("guide/user-guide.ja.md")});
  const QDir help(QCoreApplication::applicationDirPath() + QStringLiteral("/dazezed.HLP"));
  const QString guide = QDir::cleanPath(help.filePath(guides.front()));
  ASSERT_TRUE(QFile::exists(guide)) << guide.toStdString();

  THelpBrowser browser;
  browser.setSource(QUrl::fromLocalFile(guide));
  EXPECT_TRUE(browser.toPlainText().startsWith(QString::fromUtf8("利用者ガイド")));
  const QString firstPicture = QStringLiteral("images/save-as-dialog.png");
  EXPECT_TRUE(browser.toHtml().contains(firstPicture));
  EXPECT_TRUE(QFile::exists(QFileInfo(guide).dir().filePath(firstPicture)));
}

// The page on the sheet's layout links both templates where the program's
// folder holds them, beside the help folder; following such a link hands the
// file to the desktop's opener and leaves the page as it was.
TEST(HelpContentsTest, TemplateLinksOpenTheTemplatesWithTheDesktop) {
  const QDir source(SourcePagesFolder());
  const QString page = source.filePath(QStringLiteral("context_7.html"));
  QStringList templates;
  for (const QString& link : AttributeValues(page, QStringLiteral("href"))) {
    if (link.startsWith(QStringLiteral("../templates/"))) templates << link;
  }
  ASSERT_EQ(templates.size(), 2);
  const QDir help(QStringLiteral(DAZEZED_PROGRAM_DIR "/dazezed.HLP"));
  for (const QString& link : templates) {
    EXPECT_TRUE(QFile::exists(help.filePath(link))) << link.toStdString();
  }

  TUrlCatcher opener({QStringLiteral("file")});
  THelpBrowser browser;
  browser.setSource(QUrl::fromLocalFile(page));
  const QUrl book = QUrl::fromLocalFile(QDir::cleanPath(help.filePath(templates.front())));
  browser.setSource(book);
  EXPECT_EQ(opener.urls, QList<QUrl>{book});
  EXPECT_EQ(browser.source(), QUrl::fromLocalFile(page));
}

}  // namespace
}  // namespace win::test
