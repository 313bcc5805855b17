// The rich clipboard tables: read back by a reader of their own, every cell
// is the text's field, over the result text and over fields that need
// escaping; the exact markup of a small table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/cf_text.h"
#include "platform/host/rich_table.h"
#include "sheet_text.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

// Works out the expected table from the text alone, without the code under test. Tabs split fields
// and line feeds split rows, so "85\t4\n" gives one row of two cells, and an empty text still
// gives one row with one empty cell.
Table TableOfText(const std::string& utf8) {
  Table table;
  std::string text = utf8;
  // Only one final line feed is taken off, since the loop adds one to close the last row. Text
  // with and without a final line end thus gives the same rows, while "\n\n" still counts as two
  // empty lines.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  std::vector<std::string> row(1);
  for (char c : text + '\n') {
    if (c == '\r') continue;
    if (c == '\t') {
      row.emplace_back();
    } else if (c == '\n') {
      table.push_back(row);
      // A row starts with one empty cell, so an empty line is a row of one cell, not of none.
      row.assign(1, "");
    } else {
      row.back() += c;
    }
  }
  return table;
}

// Takes a whole code point, so surrogate pairs must be joined before the call. U+8A55 takes the
// three-byte branch and becomes E8 A9 95.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Reads \trowd … \row rows of \intbl … \cell cells, with \uN? (surrogate
// pairs joined) and the escaped \ { }; checks that each row declares one
// \cellx per cell.
Table TableOfRtf(const std::string& rtf) {
  Table table;
  std::size_t at = 0;
  while ((at = rtf.find("\\trowd", at)) != std::string::npos) {
    const std::size_t end = rtf.find("\\row\n", at);
    const std::string row = rtf.substr(at, end - at);
    at = end;
    std::vector<std::string> cells;
    int declared = 0;
    // The search text includes the x, so the \cell that ends a cell is not counted as a
    // declaration.
    for (std::size_t x = 0; (x = row.find("\\cellx", x)) != std::string::npos; ++x) ++declared;
    for (std::size_t c = 0; (c = row.find("\\intbl ", c)) != std::string::npos;) {
      std::string cell;
      char32_t high = 0;
      // The 7 skips "\intbl " with its space. The end test is only made at the start of a unit: an
      // escaped backslash is consumed as a pair below, so a field that holds the text \cell does
      // not end its cell early.
      for (c += 7; row.compare(c, 5, "\\cell") != 0;) {
        // An escaped backslash followed by a plain u does not get here, because the character
        // after the first backslash is then another backslash.
        if (row[c] == '\\' && row[c + 1] == 'u') {
          const std::size_t mark = row.find('?', c);
          // RTF writes the unit as a signed 16-bit number, so the mask brings negative ones back:
          // -30123 becomes 35413, which is 0x8A55.
          const int unit = std::stoi(row.substr(c + 2, mark - c - 2)) & 0xFFFF;
          c = mark + 1;
          if (unit >= 0xD800 && unit < 0xDC00) {
            high = unit;
          } else {
            // For U+20BB7 the units are D842 and DFB7: 0x10000 + (0x42 << 10) + 0x3B7 = 0x20BB7.
            // With no high half waiting, the unit is the code point itself.
            AppendUtf8(cell, high ? 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00) : unit);
            high = 0;
          }
        } else {
          if (row[c] == '\\') ++c;
          cell += row[c++];
        }
      }
      cells.push_back(cell);
    }
    EXPECT_EQ(declared, static_cast<int>(cells.size())) << row;
    table.push_back(cells);
  }
  return table;
}

std::string HtmlUnescaped(std::string cell) {
  // The ampersand has to come last. Were it first, "&amp;lt;", which stands for the text "&lt;",
  // would be unescaped twice and end as "<".
  for (auto [entity, c] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    // Stepping past the replaced character keeps it out of the next search: "&amp;amp;" becomes
    // "&amp;" and stays so.
    for (std::size_t at = 0; (at = cell.find(entity, at)) != std::string::npos; ++at) {
      cell.replace(at, std::string(entity).size(), c);
    }
  }
  return cell;
}

Table TableOfHtml(const std::string& html) {
  Table table;
  for (std::size_t at = 0; (at = html.find("<tr>", at)) != std::string::npos;) {
    const std::size_t end = html.find("</tr>", at);
    std::vector<std::string> cells;
    // When no cell is left, find gives npos, the largest std::size_t, so the comparison with end
    // stops the loop in the last row too. Only a bare <td> without attributes counts as a cell.
    for (std::size_t c = html.find("<td>", at); c < end; c = html.find("<td>", c)) {
      const std::size_t close = html.find("</td>", c);
      cells.push_back(HtmlUnescaped(html.substr(c + 4, close - c - 4)));
      c = close;
    }
    table.push_back(cells);
    at = end;
  }
  return table;
}

struct TextCase {
  const char* name;
  std::string utf8;
};

class RichTables : public testing::TestWithParam<TextCase> {};

// Whole tables are compared, so a missing or extra row or cell fails just as a wrong text does.
TEST_P(RichTables, EveryCellIsTheTextsField) {
  const std::string& text = GetParam().utf8;
  const Table expected = TableOfText(text);
  EXPECT_EQ(TableOfRtf(win::RtfTableFromText(text)), expected);
  EXPECT_EQ(TableOfHtml(win::HtmlTableFromText(text)), expected);
}

// The empty-field text expects rows of 1, 1, 4 and 2 cells: a tab at the end of a line opens one
// more empty cell. The markup text already holds "&amp;", so it only survives if its ampersand is
// escaped again.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichTables,
    testing::Values(
        TextCase{"ResultTextOfTwoClasses",
                 win::Utf8FromCfText(ReadTestData("two_classes_result_5levels.cp932.txt"))},
        TextCase{"EmptyFieldsAndEmptyLines", "\n\n\t\ta\t\n\t\n"},
        TextCase{"MarkupCharacters", "{\\rtf}\t<b>&amp;\"x\"</b>\n"},
        TextCase{"JapaneseAndBeyondTheBasicPlane", "１年Ａ組\t評価\t𠮷野\t¥−〜\n"},
        TextCase{"CrLfAndNoFinalLineEnd", "'(30)\tなし\r\n---\r\n85\t4"}),
    [](const auto& info) { return info.param.name; });

TEST(RichTables, ASmallTableExactly) {
  EXPECT_EQ(win::RtfTableFromText("85\t評価\n"),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Liberation "
            "Sans;}}\\uc1\\f0\\fs20\n"
            "\\trowd\\cellx1200\\cellx2400\n"
            "\\pard\\intbl 85\\cell\n"
            "\\pard\\intbl \\u-30123?\\u20385?\\cell\n"
            "\\row\n}\n");
  EXPECT_EQ(win::HtmlTableFromText("85\t評価\n"),
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n"
            "<tr><td>85</td><td>評価</td></tr>\n"
            "</table>\n</body></html>\n");
}

}  // namespace
