// The search over the help pages, on the program's own pages.
#include <gtest/gtest.h>

#include "help_folder.h"
#include "platform/qt/help/help_search.h"

namespace win::test {
namespace {

QStringList PagesFound(const THelpSearch& search, const char* query) {
  QStringList pages;
  for (const THelpTopic& topic : search.Find(QString::fromUtf8(query))) pages << topic.pageName;
  return pages;
}

TEST(HelpSearchTest, FindsTopicsByTheWordsOfTheirTitleAndText) {
  THelpSearch search;
  search.Load(SourcePagesFolder());
  const QString p2 = QStringLiteral("context_2.html"), p3 = QStringLiteral("context_3.html"),
                p4 = QStringLiteral("context_4.html"), p6 = QStringLiteral("context_6.html"),
                p7 = QStringLiteral("context_7.html"), p8 = QStringLiteral("context_8.html");
  const struct {
    const char* query;
    QStringList pages;
  } cases[] = {
      {"成績管理ソフト", {p4}},          // text of one page
      {"満点を越える", {p2}},            // text of another
      {"クラス2", {p7}},                 // the sheet's layout
      {"テキストのインポート", {p8}},    // pasting the result back
      {"入門", {p4}},                    // title; the contents page is not a topic
      {"人数分布ウィンドウ", {p4, p6}},  // two pages, in context order
      {"Ctrl+V", {p2, p4, p8}},
      {"ｃｔｒｌ＋ｃ", {p3, p4}},       // full-width and upper case fold
      {"境目　保存", {p3, p4}},         // every word, full-width space between
      {"境目 クリップボードが空", {}},  // the words are on different pages
      {"  ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(PagesFound(search, c.query), c.pages);
  }
}

TEST(HelpSearchTest, TopicsComeInContextOrderWithTheirTitles) {
  THelpFolder help;
  ASSERT_TRUE(
      help.WritePage(QStringLiteral("context_10.html"),
                     "<html><head><title>Ten</title></head><body>shared word</body></html>"));
  ASSERT_TRUE(help.WritePage(QStringLiteral("context_3.html"),
                             "<html><body>shared word, no title</body></html>"));
  THelpSearch search;
  search.Load(help.Folder());
  const std::vector<THelpTopic> found = search.Find(QStringLiteral("Shared"));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].pageName, QStringLiteral("context_3.html"));
  EXPECT_EQ(found[0].title, QStringLiteral("context_3.html"));
  EXPECT_EQ(found[1].pageName, QStringLiteral("context_10.html"));
  EXPECT_EQ(found[1].title, QStringLiteral("Ten"));
}

}  // namespace
}  // namespace win::test
