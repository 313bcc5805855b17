// Level files: a table of file texts with the bounds they give or the exact
// message that refuses them, then saving, including to a device that fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "case_names.h"
#include "core/noks_data.h"
#include "non_regular_files.h"
#include "platform/base/windows_types.h"
#include "record_fixture.h"
#include "scratch_folder.h"
#include "sheet_text.h"

namespace {

using case_names::PrintTo;

using win::MB_ICONEXCLAMATION;
using win::MB_ICONSTOP;
using win::MB_OK;

// The test tells acceptance from refusal by message alone, so a refused case must set a message
// and may leave bounds empty, and an accepted one must leave message null.
struct TLoadCase {
  const char* name;
  std::string file;
  std::vector<int> bounds;  // accepted: upperBound[0..5]; empty: refused
  const char* message = nullptr;
  unsigned icon = 0;
};

// Test names and failure messages show the case by its name.

const char* kInvalid = "　ファイル内容が不正です。";
// The sheet's full mark is the limit: 100 passes and 101 is refused. The top bound may lie below
// it, as the file ending in 80 shows.
const char* kAboveFullMark = "　満点を越える階級値が入っています。";
// Only a bound lower than the one before it is out of order; equal neighbours are accepted and
// give an empty level.
const char* kOutOfOrder = "　不正なデータです。";

// Where a file breaks two rules, the table fixes which message is shown: 50 after 60 together with
// a top bound of 200 gives the order message, not the full-mark one. In the over-long case the 97
// blanks are read as bound 1 with the value 0, so 59 moves to bound 2 and 89 to bound 5; that is
// why its text has one bound line fewer than the others.
std::vector<TLoadCase> LoadCases() {
  return {
      {"crlf", "5\r\n-1\r\n59\r\n69\r\n79\r\n89\r\n100\r\n", {-1, 59, 69, 79, 89, 100}},
      {"lf_only", "5\n-1\n59\n69\n79\n89\n100\n", {-1, 59, 69, 79, 89, 100}},
      {"no_final_line_end", "5\n-1\n59\n69\n79\n89\n100", {-1, 59, 69, 79, 89, 100}},
      {"blanks_signs_and_trailing_text",
       " 5\n -1\n+59 x\n69\n79\n89\n100\n",
       {-1, 59, 69, 79, 89, 100}},
      {"lines_after_last_bound_ignored",
       "5\n-1\n59\n69\n79\n89\n100\nrubbish\n",
       {-1, 59, 69, 79, 89, 100}},
      {"equal_bounds_make_an_empty_level", "5\n-1\n5\n5\n79\n89\n100\n", {-1, 5, 5, 79, 89, 100}},
      {"saved_for_lower_full_mark", "5\n-1\n40\n50\n60\n70\n80\n", {-1, 40, 50, 60, 70, 80}},
      {"negative_bounds_for_empty_levels",
       "5\n-3\n-1\n-1\n79\n89\n100\n",
       {-3, -1, -1, 79, 89, 100}},
      {"empty_file", "", {}, kInvalid, MB_ICONSTOP},
      {"bound_line_missing", "5\n-1\n59\n69\n79\n89\n", {}, kInvalid, MB_ICONSTOP},
      {"ten_level_file",
       "10\n-1\n1\n2\n3\n4\n5\n6\n7\n8\n9\n100\n",
       {},
       "　現在は 5 評価です。ファイルの内容と食い違います。",
       MB_ICONEXCLAMATION},
      {"bound_above_full_mark",
       "5\n-1\n59\n69\n79\n89\n101\n",
       {},
       kAboveFullMark,
       MB_ICONEXCLAMATION},
      {"huge_bound_saturates_above_full_mark",
       "5\n-1\n99999999999\n69\n79\n89\n100\n",
       {},
       kAboveFullMark,
       MB_ICONEXCLAMATION},
      {"bound_below_previous", "5\n-1\n6\n5\n79\n89\n100\n", {}, kOutOfOrder, MB_ICONSTOP},
      {"order_checked_after_full_mark",
       "5\n-1\n60\n50\n79\n89\n200\n",
       {},
       kOutOfOrder,
       MB_ICONSTOP},
      // A line is read 97 characters at a time: the rest of it is the next line.
      {"over_long_line_is_read_in_pieces",
       "5\n-1\n" + std::string(97, ' ') + "59\n69\n79\n89\n",
       {-1, 0, 59, 69, 79, 89}},
  };
}

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
  // The name keeps each case in a file of its own, so cases run at the same time do not overwrite
  // each other.
  std::string path = testing::TempDir() + "level_file_" + name + ".nks";
  // Binary mode keeps CR LF and LF exactly as the case gives them. The stream is a temporary, so
  // the file is flushed and closed before the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

class LoadTable : public testing::TestWithParam<TLoadCase> {};

// The same checks serve both outcomes: a refused file must leave bounds and counts as they were,
// and an accepted one must replace the bounds and count the rows again.
TEST_P(LoadTable, AcceptsBoundsOrRefusesWithItsMessage) {
  const TLoadCase& c = GetParam();
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  ASSERT_EQ(f.data.dataPresent, 1);
  // Copies taken before the load are the only record of the old state, since the load works on the
  // same arrays.
  const std::vector<int> before(f.data.upperBound, f.data.upperBound + 6);
  const std::vector<int> countsBefore(f.data.headcount, f.data.headcount + 6);
  // The answer has to be scripted before the load, which shows the message while it runs. Accepted
  // cases script none.
  if (c.message) f.messages.Expect(c.message, "データ・エラー", MB_OK | c.icon, win::IDOK);

  bool loaded = f.data.LoadLevelFile(WriteTempFile(c.name, c.file));

  EXPECT_EQ(loaded, c.message == nullptr);
  std::vector<int> after(f.data.upperBound, f.data.upperBound + 6);
  EXPECT_EQ(after, c.message ? before : c.bounds);
  if (c.message) {
    EXPECT_EQ(std::vector<int>(f.data.headcount, f.data.headcount + 6), countsBefore);
  } else {
    // Each row falls into exactly one entry, with entry 0 for rows without a level, so the sum
    // must equal rowCount. This does not show which level a row went to;
    // LoadedBoundsRecountTheLevels does.
    int total = 0;
    for (int k = 0; k <= 5; ++k) total += f.data.headcount[k];
    EXPECT_EQ(total, f.data.rowCount);
  }
  // Loading does not touch the transfer state, whether the file is accepted or refused; it is
  // copying the result that clears it.
  EXPECT_EQ(f.data.transferState, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadTable, testing::ValuesIn(LoadCases()), case_names::ByName());

// The second path is a folder. On Linux a folder can be opened for reading and fails only at the
// first read, yet the user must get the same message as for a missing file.
TEST(LoadLevelFile, FileThatCannotBeOpened) {
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  for (std::string path : {testing::TempDir() + "no_such_level_file.nks", testing::TempDir()}) {
    f.messages.Expect("　ファイルが開けません。", "読込みエラー", MB_OK | MB_ICONSTOP, win::IDOK);
    EXPECT_FALSE(f.data.LoadLevelFile(path)) << path;
  }
}

// A FIFO without a writer used to hold the open until someone wrote, and a
// link to /dev/zero was read as a file of NULs. Each runs in a child that a
// deadline ends, so that a reader that blocks fails instead of hanging.
TEST(LoadLevelFile, NoRegularFileCannotBeOpened) {
  TScratchFolder folder;
  TNonRegularFiles files(folder.Path(), ".nks");
  // Without this check an empty list would let the loop pass without testing anything.
  ASSERT_EQ(files.All().size(), 4u);
  for (const TNonRegularFile& file : files.All()) {
    const int code = RunChecksInChildWithin(10, [&] {
      // The record is built inside the child, so nothing it changes reaches the parent; the
      // outcome comes back only as the exit code.
      TRecordFixture f(5);
      f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
      f.messages.Expect("　ファイルが開けません。", "読込みエラー", MB_OK | MB_ICONSTOP, win::IDOK);
      EXPECT_FALSE(f.data.LoadLevelFile(file.path));
    });
    EXPECT_EQ(code, 0) << file.kind << " (a negative code is the signal that ended the child)";
  }
}

// The test never calls CountLevels itself, so these counts show that a successful load does the
// recount.
TEST(LoadLevelFile, LoadedBoundsRecountTheLevels) {
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  ASSERT_TRUE(f.data.LoadLevelFile(WriteTempFile("recount", "5\n-1\n59\n69\n79\n89\n100\n")));
  EXPECT_EQ(std::vector<int>(f.data.headcount, f.data.headcount + 6),
            (std::vector<int>{3, 0, 0, 0, 1, 1}));
}

TEST(SaveLevelFile, WritesCountAndBoundsWithCrLf) {
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  const int bounds[] = {-1, 59, 69, 79, 89, 100};
  std::copy(std::begin(bounds), std::end(bounds), f.data.upperBound);
  std::string path = testing::TempDir() + "saved_five_levels.nks";
  ASSERT_TRUE(f.data.SaveLevelFile(path));
  // Text mode could translate line ends on some platforms and hide a missing CR.
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, ReadTestData("two_classes_5levels.nks"));
}

// The device opens normally and refuses the data only when it is written out, which with buffered
// output may be as late as the flush or close. Success therefore cannot be judged from the open
// alone, and both failures give the same message.
TEST(SaveLevelFile, FailuresAreReported) {
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  // A folder that does not exist, and a device whose every write fails.
  for (std::string path :
       {testing::TempDir() + "no_such_folder/levels.nks", std::string("/dev/full")}) {
    f.messages.Expect("ファイルが開けません。", "ファイル・オープン・エラー", MB_OK | MB_ICONSTOP,
                      win::IDOK);
    EXPECT_FALSE(f.data.SaveLevelFile(path)) << path;
  }
}

}  // namespace
