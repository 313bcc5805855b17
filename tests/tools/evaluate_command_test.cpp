// `dazezed-sheet evaluate` run in-process: exit codes, messages on standard
// error, and the result text in the input's encoding and line ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "case_names.h"
#include "platform/host/encoding.h"
#include "sheet_text.h"
#include "tools/dazezed_sheet/evaluate_command.h"

namespace {

struct TRun {
  int exitCode;
  std::string out, err;
};

// Runs the command on string streams. The input plays the part of standard input, so tests that
// name a file pass an empty one.
TRun Evaluate(std::vector<std::string> args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  int code = RunEvaluate(args, in, out, err);
  return {code, out.str(), err.str()};
}

// Text without a line end is returned whole, since substr accepts npos as a length. The tests that
// use this leave the later lines of a message open.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// These constants are set before main() runs, so a missing data file ends the program before any
// test starts. Paths from testing::TempDir() are built inside the tests instead, because
// TEST_TMPDIR is set only once main() has made the isolation.
const std::string kLevelFile = std::string(DAZEZED_TEST_DATA) + "/two_classes_5levels.nks";
const std::string kSheetCp932 = ReadTestData("two_classes_sheet.cp932.txt");
const std::string kResultCp932 = ReadTestData("two_classes_result_5levels.cp932.txt");

TEST(EvaluateCommand, ExactInputGivesClipboardBytes) {
  TRun run = Evaluate({"--exact", "--levels", "5", "--level-file", kLevelFile, "-"}, kSheetCp932);
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, kResultCp932);
  EXPECT_EQ(run.err, "");
}

// The expected text is the CP932 result converted in the same way as the input, so the encoding
// and line ends are the only difference from the exact run.
TEST(EvaluateCommand, Utf8WithLfComesBackAsUtf8WithLf) {
  std::string sheet = win::CrLfToLf(win::Cp932ToUtf8(kSheetCp932));
  TRun run = Evaluate({"--levels", "5", "--level-file", kLevelFile, "-"}, sheet);
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, win::CrLfToLf(win::Cp932ToUtf8(kResultCp932)));
}

TEST(EvaluateCommand, Cp932WithCrLfComesBackUnchanged) {
  TRun run = Evaluate({"--levels", "5", "--level-file", kLevelFile, "-"}, kSheetCp932);
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, kResultCp932);
}

// With --exact the bytes are not adapted, and a bare LF does not end a line there. The same sheet
// without --exact would have its line ends converted first.
TEST(EvaluateCommand, ExactLfOnlySheetHasNoFullMarkLine) {
  std::string lfOnly = win::CrLfToLf(kSheetCp932);
  TRun run = Evaluate({"--exact", "-"}, lfOnly);
  EXPECT_EQ(run.exitCode, kExitImportRefused);
  EXPECT_EQ(FirstLine(run.err), "status 0: 　クリップボードに有効なデータがありません。");
  EXPECT_EQ(run.out, "");
}

TEST(EvaluateCommand, RefusedImportsReportTheirStatus) {
  TRun empty = Evaluate({"-"}, "");
  EXPECT_EQ(empty.exitCode, kExitImportRefused);
  EXPECT_EQ(FirstLine(empty.err), "status 1: 　クリップボードが空です。");
  // The second line sets full marks of 50 and 50, so the 60 in the first student's row is above
  // its limit.
  TRun above = Evaluate({"-"}, "a\tb\n50\t50\n60\t10\n");
  EXPECT_EQ(above.exitCode, kExitImportRefused);
  EXPECT_EQ(FirstLine(above.err),
            "status 5: 　1 クラス目の 0 番に、満点を越える点数が入っています。");
}

// The level file is for 5 levels, and without --levels the command works with 10, so the two
// disagree.
TEST(EvaluateCommand, RefusedLevelFileExitsWith4AndItsMessage) {
  TRun run = Evaluate({"--level-file", kLevelFile, "-"}, kSheetCp932);
  EXPECT_EQ(run.exitCode, kExitLevelFileRefused);
  EXPECT_EQ(FirstLine(run.err), "　現在は 10 評価です。ファイルの内容と食い違います。");
  EXPECT_EQ(run.out, "");
}

// A wrong option value and an unreadable file share one exit code and are told apart by the
// message.
TEST(EvaluateCommand, UsageAndFileErrorsExitWith2) {
  TRun usage = Evaluate({"--levels", "3", "-"}, "");
  EXPECT_EQ(usage.exitCode, kExitUsage);
  EXPECT_EQ(FirstLine(usage.err), "dazezed-sheet: --levels takes 10 or 5");
  TRun missing = Evaluate({testing::TempDir() + "no_such_sheet.txt"}, "");
  EXPECT_EQ(missing.exitCode, kExitUsage);
  EXPECT_NE(FirstLine(missing.err).find("cannot read"), std::string::npos);
}

TEST(EvaluateCommand, PercentagesAndEmptyLowLevelsShapeTheProposal) {
  // Ten students 100, 90, ..., 10; 5 levels at 20 % each; level 1 left empty.
  std::string sheet = "t\n100\n";
  for (int t = 100; t >= 10; t -= 10) sheet += std::to_string(t) + "\n";
  TRun run =
      Evaluate({"--levels", "5", "--percent", "20,20,20,20", "--empty-low", "1", "-"}, sheet);
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  // Each number is the highest mark of its level, from level 5 down. Two students to a level put
  // 100 and 90 in level 5, so level 4 begins at 89, level 3 at 69 and level 2 at 49. Level 2 also
  // takes the marks 20 and 10, and the -1 leaves no mark for level 1.
  EXPECT_NE(run.out.find("\t階級値\t100\t89\t69\t49\t-1\n"), std::string::npos) << run.out;
}

// Standard input is empty here, so the result can only come from the file.
TEST(EvaluateCommand, ReadsAFile) {
  std::string path = testing::TempDir() + "sheet_for_command.txt";
  // The unnamed stream is closed at the end of the statement, so the file is complete before the
  // command opens it.
  std::ofstream(path, std::ios::binary) << kSheetCp932;
  TRun run = Evaluate({"--levels", "5", "--level-file", kLevelFile, path}, "");
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, kResultCp932);
}

// A few megabytes of rows, far beyond the 1000-row limit, from a file and
// from a stream, in UTF-8 with LF and exactly as clipboard text.
TEST(EvaluateCommand, SheetFarBeyondTheRowLimitIsRefusedWithItsStatus) {
  std::string utf8 = "中間\t期末\n50\t50\n";
  // Written with CR LF because --exact does not take a bare LF as a line end; the refusal would
  // then be status 0 instead of 3.
  std::string exact = win::Utf8ToCp932("中間\t期末\r\n50\t50\r\n");
  for (int i = 0; i < 300000; ++i) {
    utf8 += "40\t45\n";
    exact += "40\t45\r\n";
  }
  const std::string path = testing::TempDir() + "oversized_sheet.txt";
  std::ofstream(path, std::ios::binary) << utf8;
  const std::string refusal = "status 3: 　人数が多すぎます。1000 人以下で実行して下さい。";
  TRun fromFile = Evaluate({path}, "");
  EXPECT_EQ(fromFile.exitCode, kExitImportRefused);
  EXPECT_EQ(FirstLine(fromFile.err), refusal);
  TRun fromStream = Evaluate({"--exact", "-"}, exact);
  EXPECT_EQ(fromStream.exitCode, kExitImportRefused);
  EXPECT_EQ(FirstLine(fromStream.err), refusal);
  EXPECT_EQ(fromStream.out, "");
}

// The sheet as CSV with every cell quoted, keeping its line ends; the
// fixtures' cells hold no quote.
std::string QuotedCsv(std::string_view sheet) {
  std::string csv;
  for (std::size_t start = 0; start < sheet.size();) {
    // For a last line without LF, find gives npos and min turns it into the size. The start then
    // becomes size + 1, which ends the loop.
    std::size_t lf = std::min(sheet.find('\n', start), sheet.size());
    std::string_view line = sheet.substr(start, lf - start);
    // The CR is set aside so that it lands after the closing quote; inside the quotes it would be
    // part of the cell.
    const bool cr = line.ends_with('\r');
    if (cr) line.remove_suffix(1);
    csv += '"';
    // A TAB closes one quoted cell and opens the next. The line a, TAB, b with CR LF becomes
    // "a","b" followed by CR LF, and an empty line becomes one empty quoted cell.
    for (char c : line) csv += c == '\t' ? std::string("\",\"") : std::string(1, c);
    csv += cr ? "\"\r" : "\"";
    if (lf < sheet.size()) csv += '\n';
    start = lf + 1;
  }
  return csv;
}

// Arguments, standard input and expected output of one run. The strings are owned, since the
// inputs are put together at run time.
struct TCsvRun {
  const char* name;
  std::vector<std::string> args;
  std::string input, result;
};
using case_names::PrintTo;

class EvaluateCsv : public testing::TestWithParam<TCsvRun> {};

TEST_P(EvaluateCsv, GivesTheResultOfTheTabSheet) {
  TRun run = Evaluate(GetParam().args, GetParam().input);
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, GetParam().result);
}

// Must stay below kSheetCp932 and kResultCp932: constants of one file are set in the order they
// are written, and these two are made from them.
const std::string kSheetUtf8 = win::CrLfToLf(win::Cp932ToUtf8(kSheetCp932));
const std::string kResultUtf8 = win::CrLfToLf(win::Cp932ToUtf8(kResultCp932));

// The same sheet in three forms. In the second the byte order mark stands before the first quote
// and must be gone before the cells are read, or that quote would be out of place. The output has
// no mark.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EvaluateCsv,
    testing::Values(TCsvRun{"Cp932WithCrLfOnStandardInput",
                            {"--csv", "--levels", "5", "--level-file", kLevelFile, "-"},
                            QuotedCsv(kSheetCp932),
                            kResultCp932},
                    TCsvRun{"Utf8WithBomAndLf",
                            {"--csv", "--levels", "5", "--level-file", kLevelFile, "-"},
                            "\xEF\xBB\xBF" + QuotedCsv(kSheetUtf8),
                            kResultUtf8},
                    TCsvRun{"ExactClipboardBytes",
                            {"--csv", "--exact", "--levels", "5", "--level-file", kLevelFile, "-"},
                            QuotedCsv(kSheetCp932),
                            kResultCp932}),
    case_names::ByName());

// Neither run is given --csv, so the file name and content choose how each sample is read. The
// ASSERT comes first because two failed runs could also have equal output.
TEST(EvaluateCommand, SampleCsvGivesTheSameResultAsTheTabSheet) {
  const std::string samples = DAZEZED_SAMPLES;
  TRun tab = Evaluate({"--levels", "5", samples + "/second_term_two_classes.txt"}, "");
  TRun csv = Evaluate({"--levels", "5", samples + "/second_term_two_classes.csv"}, "");
  ASSERT_EQ(tab.exitCode, kExitOk) << tab.err;
  EXPECT_EQ(csv.exitCode, kExitOk) << csv.err;
  EXPECT_EQ(csv.out, tab.out);
}

// Read as CSV, the TABs of its second line would be refused.
TEST(EvaluateCommand, TabSheetNamedCsvWithATabOnItsFirstLineReadsAsATabSheet) {
  const std::string sheet = "中間\t期末\n100\t100\n60\t70\n80\t95\n";
  std::string path = testing::TempDir() + "tab_sheet_named.csv";
  std::ofstream(path, std::ios::binary) << sheet;
  TRun named = Evaluate({path}, "");
  // Standard input has no name that could suggest CSV, so this run gives the plain TAB reading to
  // compare with.
  TRun piped = Evaluate({"-"}, sheet);
  ASSERT_EQ(piped.exitCode, kExitOk) << piped.err;
  EXPECT_EQ(named.exitCode, kExitOk) << named.err;
  EXPECT_EQ(named.out, piped.out);
}

TEST(EvaluateCommand, CsvCellASheetCannotCarryExitsWith2NamingItsRowAndColumn) {
  // The second cell of row 2 holds the line break. With no file name to give, the message says
  // "standard input".
  TRun lineBreak = Evaluate({"--csv", "-"}, "title\n100,\"50\n50\"\n");
  EXPECT_EQ(lineBreak.exitCode, kExitUsage);
  EXPECT_EQ(lineBreak.err,
            "dazezed-sheet: standard input: row 2, column 2: the cell holds a line break, which a "
            "score sheet cannot carry\n");
  const std::string path = testing::TempDir() + "tab_in_a_cell.csv";
  // Read as CSV without the option: the title line has no separator and the next one has a comma.
  // The TAB in row 3 comes too late to change that and is refused as part of a cell.
  std::ofstream(path, std::ios::binary) << "title\n100,100\n50,\"5\t0\"\n";
  TRun tab = Evaluate({path}, "");
  EXPECT_EQ(tab.exitCode, kExitUsage);
  EXPECT_EQ(tab.err, "dazezed-sheet: " + path +
                         ": row 3, column 2: the cell holds a TAB, which a score sheet cannot "
                         "carry\n");
  // The refusal comes before any output, so a caller that redirects it gets no partial result.
  EXPECT_EQ(tab.out, "");
}

}  // namespace
