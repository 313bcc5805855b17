// A failed level-file save: the writer says no, or the disk refuses the
// file part way through. The old file stays byte for byte and nothing stray
// is left beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <set>
#include <string>

#include "child_process.h"
#include "core/noks_data.h"
#include "platform/base/windows_types.h"
#include "platform/ports/memory_file_writer.h"
#include "record_fixture.h"
#include "scratch_folder.h"
#include "sheet_text.h"

namespace {

constexpr char kCannotCreate[] = "ファイルが開けません。";
constexpr char kWriteCaption[] = "ファイル・オープン・エラー";

// Five levels of the two-class sheet, as a teacher saved them before.
const std::string kOldFile = "5\r\n-1\r\n55\r\n65\r\n75\r\n85\r\n100\r\n";

// The bounds of tests/data/two_classes_5levels.nks.
void SetSavedBounds(TNoksData& data) {
  const int bounds[] = {-1, 59, 69, 79, 89, 100};
  std::copy(std::begin(bounds), std::end(bounds), data.upperBound);
}

struct TRecordOnWriter {
  win::TMemoryClipboard clipboard;
  TScriptedMessageBox messages;
  win::TMemoryFileWriter files;
  TNoksData data{clipboard, messages, files};

  TRecordOnWriter() {
    SetDefaultLevelSet(data);
    data.levelCount = 5;
    clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
    data.ImportScoreSheet();
    SetSavedBounds(data);
  }
};

TEST(SaveLevelFile, GoesThroughTheRecordsFileWriter) {
  TRecordOnWriter r;
  ASSERT_TRUE(r.data.SaveLevelFile("二学期.nks"));
  EXPECT_EQ(r.files.Files().at("二学期.nks"), ReadTestData("two_classes_5levels.nks"));
}

TEST(SaveLevelFile, AWriterThatFailsIsAFailedSaveWithItsMessage) {
  TRecordOnWriter r;
  r.files.SetFailing(true);
  r.messages.Expect(kCannotCreate, kWriteCaption, win::MB_OK | win::MB_ICONSTOP, win::IDOK);
  EXPECT_FALSE(r.data.SaveLevelFile("二学期.nks"));
  EXPECT_TRUE(r.files.Files().empty());
}

struct TSizeLimitCase {
  const char* name;
  rlim_t limit;  // bytes the process may write into any file
};

void PrintTo(const TSizeLimitCase& c, std::ostream* out) { *out << c.name; }

const TSizeLimitCase kSizeLimitCases[] = {
    {"NothingWritten", 0},     {"OneByte", 1}, {"TheCountLine", 3}, {"HalfTheFile", 14},
    {"AllButTheLastByte", 27},
};

class LevelFileSaveUnderASizeLimit : public testing::TestWithParam<TSizeLimitCase> {};

// The disk takes the first bytes and then refuses (EFBIG), as a quota or a
// full disk would.
TEST_P(LevelFileSaveUnderASizeLimit, LeavesTheOldFileByteForByte) {
  TScratchFolder folder;
  const std::string path = folder / "levels.nks";
  ASSERT_TRUE(PutFile(path, kOldFile));
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  SetSavedBounds(f.data);
  ASSERT_LT(GetParam().limit, ReadTestData("two_classes_5levels.nks").size());
  const int saved = RunInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{GetParam().limit, GetParam().limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    f.messages.Expect(kCannotCreate, kWriteCaption, win::MB_OK | win::MB_ICONSTOP, win::IDOK);
    return f.data.SaveLevelFile(path) ? 0 : 1;
  });
  EXPECT_EQ(saved, 1) << "the save is reported as failed";
  EXPECT_EQ(FileBytes(path), kOldFile);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"levels.nks"});
}

INSTANTIATE_TEST_SUITE_P(Limits, LevelFileSaveUnderASizeLimit, testing::ValuesIn(kSizeLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveLevelFile, ReplacesTheOldFileWhole) {
  TScratchFolder folder;
  const std::string path = folder / "levels.nks";
  ASSERT_TRUE(PutFile(path, kOldFile + "a longer old file than the new one\r\n"));
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  SetSavedBounds(f.data);
  ASSERT_TRUE(f.data.SaveLevelFile(path));
  EXPECT_EQ(FileBytes(path), ReadTestData("two_classes_5levels.nks"));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"levels.nks"});
}

}  // namespace
