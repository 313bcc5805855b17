// `dazezed-sheet` hands `send` and `result` to the desktop helper in its
// own folder; a missing helper is a one-line error with exit code 2.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/host/program_path.h"
#include "scratch_folder.h"
#include "tools/dazezed_sheet/desktop_handover.h"
#include "tools/dazezed_sheet/exit_codes.h"

namespace {

// The match is exact and minds the case: "Send" and an empty word stay with the program itself.
TEST(DesktopHandover, OnlySendAndResultGoToTheHelper) {
  struct {
    const char* subcommand;
    bool desktop;
  } cases[] = {{"send", true}, {"result", true}, {"evaluate", false}, {"Send", false}, {"", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsDesktopSubcommand(c.subcommand), c.desktop) << c.subcommand;
}

// The helper's path is the program's path with "-desktop" added, so a relative path stays
// relative.
TEST(DesktopHandover, HelperLiesBesideTheProgram) {
  EXPECT_EQ(DesktopHelperPath("/opt/p/lib/dazezed/dazezed-sheet"),
            "/opt/p/lib/dazezed/dazezed-sheet-desktop");
  EXPECT_EQ(DesktopHelperPath("rel/dazezed-sheet"), "rel/dazezed-sheet-desktop");
}

// Tied to the name of the test executable: renaming sheet_tool_tests needs a change here.
TEST(DesktopHandover, RunningProgramIsThisTest) {
  const std::string self = win::RunningProgramPath();
  ASSERT_FALSE(self.empty());
  EXPECT_EQ(self.front(), '/');
  EXPECT_NE(self.find("sheet_tool_tests"), std::string::npos) << self;
}

// The scratch folder is empty, so the start fails and the call returns to the test. The message
// names the subcommand but not its arguments.
TEST(DesktopHandover, MissingHelperIsOneLineAndExit2) {
  TScratchFolder folder;
  std::ostringstream err;
  EXPECT_EQ(HandOverToDesktopHelper(folder / "dazezed-sheet", {"send", "a.csv"}, err), kExitUsage);
  // The / binds tighter than the +, so the helper's path is made first and then joined to the
  // text.
  EXPECT_EQ(err.str(), "dazezed-sheet: send needs " + folder / "dazezed-sheet-desktop" +
                           ", which cannot be started: No such file or directory\n");
}

TEST(DesktopHandover, HelperThatIsNoProgramIsOneLineAndExit2) {
  TScratchFolder folder;
  ASSERT_TRUE(PutFile(folder / "dazezed-sheet-desktop", "not a program\n"));
  std::ostringstream err;
  EXPECT_EQ(HandOverToDesktopHelper(folder / "dazezed-sheet", {"result"}, err), kExitUsage);
  // The system's text for a file without execute permission; its content plays no part in this
  // failure.
  EXPECT_EQ(err.str(), "dazezed-sheet: result needs " + folder / "dazezed-sheet-desktop" +
                           ", which cannot be started: Permission denied\n");
}

}  // namespace
