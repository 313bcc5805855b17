// The name proposed for a PDF of the graph.
#include <gtest/gtest.h>

#include "app/pdf_file_name.h"

namespace {

// One-digit month and day, so the expected names also show the padding to 01-05.
constexpr TCalendarDate kDay{2027, 1, 5};

struct TNameCase {
  const char* levelFilePath;
  const char* firstTitleLine;
  const char* expected;
};

TEST(PdfFileName, LevelFileThenTitleLineThenFallbackWithTheDate) {
  // A path whose stem is empty, as in "/t/.nks", counts as no path and the title is used. A run of
  // blanks with a tab becomes one underscore, while forbidden characters become one each: ?" gives
  // two. A single space stays, and control characters vanish.
  const TNameCase cases[] = {
      {"/home/t/成績/二学期_1年数学.nks", "無視される題", "二学期_1年数学_2027-01-05.pdf"},
      {"", "二学期\t1年数学\t\t\t", "二学期_1年数学_2027-01-05.pdf"},
      {"", "　二学期 \t 1年数学　", "二学期_1年数学_2027-01-05.pdf"},
      {"/t/a.b.nks", "", "a.b_2027-01-05.pdf"},
      {"/t/term", "", "term_2027-01-05.pdf"},
      {"/t/.nks", "題", "題_2027-01-05.pdf"},
      {"", "", "ノクサ_2027-01-05.pdf"},
      {"", "\t\t \t", "ノクサ_2027-01-05.pdf"},
      {"", "1/2学期 A:B*C?\"D\"<E>|F\\G", "1_2学期 A_B_C__D__E__F_G_2027-01-05.pdf"},
      {"", "..隠し.", "隠し_2027-01-05.pdf"},
      {"", "改\r行\x01\x7f", "改行_2027-01-05.pdf"},
  };
  for (const TNameCase& c : cases) {
    EXPECT_EQ(ProposedPdfName(c.levelFilePath, c.firstTitleLine, "ノクサ", kDay), c.expected)
        << c.levelFilePath << " | " << c.firstTitleLine;
  }
}

TEST(PdfFileName, DatePartsAreZeroPadded) {
  EXPECT_EQ(ProposedPdfName("", "題", "x", {2031, 12, 31}), "題_2031-12-31.pdf");
  EXPECT_EQ(ProposedPdfName("", "題", "x", {2027, 9, 1}), "題_2027-09-01.pdf");
}

TEST(PdfFileName, ALongNameIsCutBetweenCharacters) {
  std::string title;
  for (int i = 0; i < 100; ++i) title += "漢";  // 3 bytes each
  const std::string stem = FileNamePart(title);
  // Dividing first rounds the cap down to whole characters: a cap of 200 would give 198 bytes, or
  // 66 characters.
  EXPECT_EQ(stem.size(), kPdfNameStemCap / 3 * 3);
  EXPECT_EQ(stem, title.substr(0, stem.size()));
  // Linux file systems commonly allow 255 bytes for a name. The date and extension,
  // "_2027-01-05.pdf", take 15 of them, leaving 240 for the stem.
  EXPECT_LE(ProposedPdfName("", title, "x", kDay).size(), 255u);
}

}  // namespace
