// The reader every file read goes through: only regular files, never past
// the cap of their kind, and nothing that blocks.
#include "platform/ports/regular_file_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "non_regular_files.h"
#include "scratch_folder.h"

namespace {

using win::TFileReadStatus;

// The child process is there because opening a FIFO for reading can wait for a writer: a reader
// that blocked would then cost one child, not the whole test run.
TEST(RegularFileReader, RefusesWhatIsNoRegularFileWithoutBlocking) {
  TScratchFolder folder;
  TNonRegularFiles files(folder.Path(), "");
  // Without this check an empty list would let the loop pass with nothing tested.
  ASSERT_EQ(files.All().size(), 4u);
  for (const TNonRegularFile& file : files.All()) {
    const int status = RunInChildWithin(10, [&] {
      return static_cast<int>(win::ReadRegularFile(file.path, 1 << 20, false).status);
    });
    EXPECT_EQ(status, static_cast<int>(TFileReadStatus::kNotRegularFile)) << file.kind;
  }
  // No child is needed here: a missing path fails at open, and it must be told apart from a path
  // that exists but is no regular file.
  EXPECT_EQ(win::ReadRegularFile(folder / "missing", 10, false).status,
            TFileReadStatus::kCannotOpen);
}

struct TCapCase {
  const char* name;
  std::size_t size;
  bool truncate;
  TFileReadStatus status;
  // Length of the prefix of the written bytes that must come back; 0 for a refused file, whose
  // read must hand over no partial content.
  std::size_t bytesRead;
};

TEST(RegularFileReader, ReadsUpToTheCapOrRefusesWhatIsLonger) {
  constexpr std::size_t kCap = 200 * 1024;  // past one read block
  const TCapCase cases[] = {
      {"empty", 0, false, TFileReadStatus::kOk, 0},
      {"at_the_cap", kCap, false, TFileReadStatus::kOk, kCap},
      {"one_past_refused", kCap + 1, false, TFileReadStatus::kTooLarge, 0},
      {"one_past_cut", kCap + 1, true, TFileReadStatus::kOk, kCap},
      {"far_past_cut", 3 * kCap, true, TFileReadStatus::kOk, kCap},
  };
  TScratchFolder folder;
  for (const TCapCase& c : cases) {
    std::string bytes(c.size, 'x');
    // Every seventh byte depends on its position (offset 7 holds 7, offset 252 holds 1), so the
    // pattern repeats only after 7 * 251 = 1757 bytes and a block that is lost, doubled or swapped
    // shows in the comparison.
    for (std::size_t i = 0; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i % 251);
    ASSERT_TRUE(PutFile(folder / c.name, bytes));
    const win::TFileRead read = win::ReadRegularFile(folder / c.name, kCap, c.truncate);
    EXPECT_EQ(read.status, c.status) << c.name;
    EXPECT_EQ(read.bytes, bytes.substr(0, c.bytesRead)) << c.name;
  }
}

TEST(RegularFileReader, HandsBackABlockingDescriptor) {
  TScratchFolder folder;
  ASSERT_TRUE(PutFile(folder / "file", "text"));
  // Starts as a failure, so the kOk below can only come from the call.
  TFileReadStatus status = TFileReadStatus::kCannotOpen;
  const int fd = win::OpenRegularFile(folder / "file", status);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(status, TFileReadStatus::kOk);
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  // Close-on-exec keeps the descriptor from being inherited by programs this process starts. The
  // caller owns it and closes it.
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  close(fd);
}

}  // namespace
