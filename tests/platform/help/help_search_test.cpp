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
  const QString both2and4[] = {QStringLiteral("context_2.html"), QStringLiteral("context_4.html")};
  const struct {
    const char* query;
    QStringList pages;
  } cases[] = {
      {"人数分布ウィンドウ", {both2and4[1]}},    // text of one page
      {"満点を越える", {both2and4[0]}},          // text of the other
      {"入門", {both2and4[1]}},                  // title; the contents page is not a topic
      {"Ctrl+V", {both2and4[0], both2and4[1]}},  // both, in context order
      {"ｃｔｒｌ＋ｃ", {both2and4[1]}},          // full-width and upper case fold
      {"境目　保存", {both2and4[1]}},            // every word, full-width space between
      {"境目 クリップボードが空", {}},           // the words are on different pages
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
