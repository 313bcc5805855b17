// The companion's files: a sheet, a CSV file or a level file that is no
// regular file is refused without blocking, and the input's text ends at its
// first NUL, with nothing after it read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "non_regular_files.h"
#include "scratch_folder.h"
#include "sheet_text.h"
#include "tools/dazezed_sheet/evaluate_command.h"
#include "tools/dazezed_sheet/exit_codes.h"
#include "tools/dazezed_sheet/input_bytes.h"

namespace {

const std::string kLevelFile = std::string(DAZEZED_TEST_DATA) + "/two_classes_5levels.nks";
const std::string kSheetCp932 = ReadTestData("two_classes_sheet.cp932.txt");
const std::string kResultCp932 = ReadTestData("two_classes_result_5levels.cp932.txt");

struct TRun {
  int exitCode;
  std::string out, err;
};

TRun Evaluate(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = RunEvaluate(args, in, out, err);
  return {code, out.str(), err.str()};
}

// Each way a file reaches `evaluate`: the sheet, a CSV sheet, the level file.
std::vector<std::string> ArgsFor(const std::string& use, const std::string& path,
                                 const std::string& sheet) {
  if (use == "sheet") return {"--exact", path};
  if (use == "csv") return {"--exact", "--csv", path};
  return {"--exact", "--levels", "5", "--level-file", path, sheet};
}

TEST(CompanionFiles, NoRegularFileIsRefusedByName) {
  TScratchFolder folder;
  ASSERT_TRUE(PutFile(folder / "sheet.txt", kSheetCp932));
  for (const char* use : {"sheet", "csv", "level"}) {
    TNonRegularFiles files(folder.Path(), std::string("_") + use);
    ASSERT_EQ(files.All().size(), 4u);
    for (const TNonRegularFile& file : files.All()) {
      const int code = RunChecksInChildWithin(10, [&] {
        const TRun run = Evaluate(ArgsFor(use, file.path, folder / "sheet.txt"));
        EXPECT_EQ(run.exitCode, kExitUsage);
        EXPECT_EQ(run.err, "dazezed-sheet: " + file.path + ": not a regular file\n");
        EXPECT_EQ(run.out, "");
      });
      EXPECT_EQ(code, 0) << use << " " << file.kind
                         << " (a negative code is the signal that ended the child)";
    }
  }
}

// What follows a NUL is not read at all: the read stops within a block of it.
TEST(CompanionFiles, TextEndsAtItsFirstNul) {
  TScratchFolder folder;
  const std::string tail(std::size_t{32} << 20, '\0');
  ASSERT_TRUE(PutFile(folder / "nul.txt", kSheetCp932 + tail));
  const int fd = open((folder / "nul.txt").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::string error;
  EXPECT_EQ(ReadDescriptorBytes(fd, error), kSheetCp932);
  EXPECT_LE(lseek(fd, 0, SEEK_CUR), static_cast<off_t>(kSheetCp932.size() + (2u << 20)));
  close(fd);

  std::istringstream stream(kSheetCp932 + '\0' + kSheetCp932);
  EXPECT_EQ(ReadStreamBytes(stream), kSheetCp932);

  const TRun run =
      Evaluate({"--exact", "--levels", "5", "--level-file", kLevelFile, folder / "nul.txt"});
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, kResultCp932);
}

// A spreadsheet file is binary: its NULs are part of it.
TEST(CompanionFiles, ASpreadsheetFileIsReadWholeNulsAndAll) {
  TScratchFolder folder;
  const std::string zip = std::string("PK\x03\x04\0\0", 6) + std::string(3u << 20, '\0') + "end";
  ASSERT_TRUE(PutFile(folder / "book.xlsx", zip));
  std::string error;
  EXPECT_EQ(ReadFileBytes(folder / "book.xlsx", error), zip);
  std::istringstream stream(zip);
  EXPECT_EQ(ReadStreamBytes(stream), zip);
}

// Through a pipe, as standard input: with the writer still there, a reader
// that went on past the NUL would wait for more and be ended by the deadline.
TEST(CompanionFiles, PipedTextEndsAtItsFirstNul) {
  int pipeFds[2];
  ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
  const std::string bytes = std::string("a\tb\r\n") + '\0' + "more";
  ASSERT_EQ(write(pipeFds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  const int code = RunChecksInChildWithin(10, [&] {
    std::string error;
    EXPECT_EQ(ReadDescriptorBytes(pipeFds[0], error), "a\tb\r\n");
  });
  EXPECT_EQ(code, 0) << "(a negative code is the signal that ended the child)";
  close(pipeFds[1]);
  close(pipeFds[0]);
}

}  // namespace
