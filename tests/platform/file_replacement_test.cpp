// Files replaced whole or not at all: killed saves, permission bits,
// symbolic links, folders that cannot be written and devices.
#include "platform/files/file_replacement.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "child_process.h"
#include "scratch_folder.h"

namespace {

// User and group id that the read-only folder tests switch to when they run as root.
constexpr uid_t kNobody = 65534;

// Keeps the permission bits together with set-user-id, set-group-id and sticky, and drops the file
// type. A file that cannot be examined gives 0, and a symbolic link is followed to its target.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Two versions of a large file that tell a whole file from a torn one.
std::string Version(char mark) { return std::string(1, mark) + std::string(1 << 20, mark) + "\n"; }

// A child saves the two versions in turn, reporting each finished save on a
// pipe; the parent kills it at moments that move a little every round, and
// then finds one version or the other, whole.
TEST(FileReplacement, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
  TScratchFolder folder;
  const std::string path = folder / "levels.nks";
  const std::string versions[2] = {Version('a'), Version('b')};
  // Puts a whole version in place before the first kill. It is the second one, so the child's
  // first save, which starts with versions[0], changes the content.
  ASSERT_TRUE(win::ReplaceFileWhole(path, versions[1], 0666));
  constexpr int kKills = 150;
  int killedMidSave = 0;
  for (int round = 0; round < kKills; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Each side closes the end it does not use. Once the parent has dropped its write end, a
      // child that dies early makes read return 0 and fails the test, instead of leaving the
      // parent waiting.
      close(progress[0]);
      for (int save = 0;; ++save) {
        // Leaves by _exit so that the child does not run the exit handlers it inherited from the
        // test process.
        if (!win::ReplaceFileWhole(path, versions[save % 2], 0666)) _exit(1);
        if (write(progress[1], "s", 1) != 1) _exit(1);
      }
    }
    close(progress[1]);
    char done = 0;
    // Waits for one to three finished saves, depending on the round, so the child is known to be
    // saving before it is killed.
    for (int saves = 0; saves <= round % 3; ++saves) ASSERT_EQ(read(progress[0], &done, 1), 1);
    // Spreads the kill over different points of a save: round 0 yields 0 times, round 1 yields
    // 3919 times and round 2 yields 15838 % 4000 = 3838 times.
    for (int turn = 0; turn < (round * 7919) % 4000; ++turn) sched_yield();
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(progress[0]);
    // True only if the signal ended the child; a save or a pipe write that failed would have ended
    // it through _exit(1).
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saver stopped by itself";
    const std::string found = FileBytes(path);
    ASSERT_TRUE(found == versions[0] || found == versions[1])
        << "round " << round << ": a torn file of " << found.size() << " bytes";
    // A second name in the folder is a file that the interrupted save had not yet moved into place
    // or removed.
    if (folder.Names().size() > 1) ++killedMidSave;
  }
  // The next save clears what a killed one left.
  ASSERT_TRUE(win::ReplaceFileWhole(path, versions[0], 0666));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"levels.nks"});
  // Without this the test could pass although each kill fell between two saves and so proved
  // nothing.
  EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save";
  std::cout << "[ figures  ] " << kKills << " kills, " << killedMidSave << " inside a save\n";
}

struct TModeCase {
  const char* name;
  mode_t mode;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const TModeCase& c, std::ostream* out) { *out << c.name; }

const TModeCase kModeCases[] = {
    {"OwnerOnly", 0600},   {"GroupReads", 0640},     {"EveryoneReads", 0644},
    {"GroupWrites", 0664}, {"OthersReadOnly", 0604}, {"SetGroupId", 02660},
};

class ReplacedFileMode : public testing::TestWithParam<TModeCase> {};

TEST_P(ReplacedFileMode, IsTheOldFilesMode) {
  TScratchFolder folder;
  const std::string path = folder / "levels.nks";
  ASSERT_TRUE(PutFile(path, "old\r\n"));
  ASSERT_EQ(chmod(path.c_str(), GetParam().mode), 0);
  // The 0600 passed here is meant for new files. An old file with 0640, for example, has to come
  // out as 0640 again.
  ASSERT_TRUE(win::ReplaceFileWhole(path, "new\r\n", 0600));
  EXPECT_EQ(FileBytes(path), "new\r\n");
  EXPECT_EQ(ModeOf(path), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReplacedFileMode, testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileReplacement, ANewFileHasTheGivenModeLessTheUmask) {
  TScratchFolder folder;
  // The umask belongs to the whole process, so it is put back before the checks. The saves use
  // EXPECT, as a failing ASSERT would return before that.
  const mode_t old = umask(022);
  EXPECT_TRUE(win::ReplaceFileWhole(folder / "levels.nks", "new\r\n", 0666));
  EXPECT_TRUE(win::ReplaceFileWhole(folder / "dazezed.INI", "new\r\n", 0600));
  umask(old);
  // 0666 without the bits of 022 leaves 0644, while 0600 has none of those bits to lose.
  EXPECT_EQ(ModeOf(folder / "levels.nks"), 0644u);
  EXPECT_EQ(ModeOf(folder / "dazezed.INI"), 0600u);
}

struct TLinkCase {
  const char* name;
  const char* linkTarget;  // what the link "levels.nks" holds
  const char* file;        // the file that is replaced, in the folder
};

void PrintTo(const TLinkCase& c, std::ostream* out) { *out << c.name; }

// In LinkToALink the way goes from levels.nks over second.nks to kept/real.nks. The target of
// DanglingLink does not exist yet and has to be created by the save.
const TLinkCase kLinkCases[] = {
    {"RelativeLink", "kept/real.nks", "kept/real.nks"},
    {"LinkToALink", "second.nks", "kept/real.nks"},
    {"DanglingLink", "kept/new.nks", "kept/new.nks"},
};

class LinkedLevelFile : public testing::TestWithParam<TLinkCase> {};

TEST_P(LinkedLevelFile, IsReplacedAtItsTargetAndStaysALink) {
  TScratchFolder folder;
  ASSERT_EQ(mkdir((folder / "kept").c_str(), 0700), 0);
  ASSERT_TRUE(PutFile(folder / "kept/real.nks", "old\r\n"));
  ASSERT_EQ(symlink("kept/real.nks", (folder / "second.nks").c_str()), 0);
  ASSERT_EQ(symlink(GetParam().linkTarget, (folder / "levels.nks").c_str()), 0);
  ASSERT_TRUE(win::ReplaceFileWhole(folder / "levels.nks", "new\r\n", 0666));
  EXPECT_EQ(FileBytes(folder / GetParam().file), "new\r\n");
  struct stat link {};
  // Uses lstat, which examines the link itself; stat would follow it and report the file behind
  // it.
  ASSERT_EQ(lstat((folder / "levels.nks").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"kept", "levels.nks", "second.nks"}));
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedLevelFile, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileReplacement, AnAbsoluteLinkIsReplacedAtItsTarget) {
  TScratchFolder folder, elsewhere;
  ASSERT_TRUE(PutFile(elsewhere / "real.nks", "old\r\n"));
  ASSERT_EQ(symlink((elsewhere / "real.nks").c_str(), (folder / "levels.nks").c_str()), 0);
  ASSERT_TRUE(win::ReplaceFileWhole(folder / "levels.nks", "new\r\n", 0666));
  EXPECT_EQ(FileBytes(elsewhere / "real.nks"), "new\r\n");
  // The target's folder, too, must hold nothing but the file once the save is done.
  EXPECT_EQ(elsewhere.Names(), std::set<std::string>{"real.nks"});
}

// One file in a folder that takes no new entries: what it holds before, whether the save should
// succeed, and what can be read afterwards.
struct TClosedFolderCase {
  const char* name;
  const char* oldBytes;  // nullptr: no old file
  mode_t fileMode;
  bool saved;
  const char* expected;  // the file afterwards
};

void PrintTo(const TClosedFolderCase& c, std::ostream* out) { *out << c.name; }

// The writable file starts out longer than the new text, 19 bytes against 5, so writing in place
// without cutting it off would leave old bytes at the end.
const TClosedFolderCase kClosedFolderCases[] = {
    {"WritableFileIsWrittenInPlace", "a longer old file\r\n", 0644, true, "new\r\n"},
    {"ReadOnlyFileIsLeftAlone", "old\r\n", 0444, false, "old\r\n"},
    {"NoNewFileIsMade", nullptr, 0, false, "<missing>"},
};

class ReadOnlyFolder : public testing::TestWithParam<TClosedFolderCase> {};

// Root may write anywhere, so the save runs as an unprivileged user then.
TEST_P(ReadOnlyFolder, FallsBackToTheFileItself) {
  const TClosedFolderCase& c = GetParam();
  TScratchFolder folder;
  const std::string path = folder / "levels.nks";
  const bool root = geteuid() == 0;
  if (c.oldBytes) {
    ASSERT_TRUE(PutFile(path, c.oldBytes));
    ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
    if (root) {
      // Makes the unprivileged user the file's owner, so that the owner bits of the case's mode
      // decide what the child may do.
      ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    }
  }
  if (root) {
    ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNobody), 0);
  }
  // Comes after the file has been put in place, since from here on the owner can create, rename or
  // delete nothing in the folder.
  ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
  // Runs in a child because a process that has given up root cannot take it back for the tests
  // that follow.
  const int saved = RunInChild([&] {
    // The group has to change first, as the right to change it is lost with the user id. The 2
    // keeps a failed switch apart from a refused save, which is 1.
    if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return 2;
    return win::ReplaceFileWhole(path, "new\r\n", 0666) ? 0 : 1;
  });
  EXPECT_EQ(saved, c.saved ? 0 : 1);
  EXPECT_EQ(FileBytes(path), c.expected);
  if (c.oldBytes) {
    EXPECT_EQ(ModeOf(path), c.fileMode);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadOnlyFolder, testing::ValuesIn(kClosedFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A device is written, never replaced by a file: the program may run as root.
TEST(FileReplacement, DevicesAreWrittenNotReplaced) {
  EXPECT_TRUE(win::ReplaceFileWhole("/dev/null", "new\r\n", 0666));
  // Writes to /dev/full fail as on a full disk, so the save has to report failure. The device is
  // skipped where it is absent or not writable.
  if (access("/dev/full", W_OK) == 0) {
    EXPECT_FALSE(win::ReplaceFileWhole("/dev/full", "x", 0666));
  }
  // Checks that both names are still character devices and that neither save put a regular file in
  // their place.
  for (const char* device : {"/dev/null", "/dev/full"}) {
    struct stat info {};
    if (stat(device, &info) == 0) {
      EXPECT_TRUE(S_ISCHR(info.st_mode)) << device;
    }
  }
}

TEST(FileReplacement, AFreshFileLeftByACrashIsReplaced) {
  TScratchFolder folder;
  const std::string path = folder / "levels.nks";
  ASSERT_TRUE(PutFile(path, "old\r\n"));
  // Stands for what an interrupted save leaves beside the file. It must neither stop the next save
  // nor get into its result, and it has to be gone afterwards.
  ASSERT_TRUE(PutFile(path + ".new", "torn"));
  ASSERT_TRUE(win::ReplaceFileWhole(path, "new\r\n", 0666));
  EXPECT_EQ(FileBytes(path), "new\r\n");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"levels.nks"});
}

}  // namespace
