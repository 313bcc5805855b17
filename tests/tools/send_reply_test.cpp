// What `dazezed-sheet send` makes of the running program's answer: exit
// codes and the lines on standard error.
#include <gtest/gtest.h>

#include <sstream>

#include "core/instance_requests.h"
#include "tools/dazezed_sheet/exit_codes.h"
#include "tools/dazezed_sheet/send_reply.h"

namespace {

// A refusal prints its status number and the program's message unchanged, leading wide space
// included. The two answers for a sheet or clipboard that was not read share the exit code of a
// refusal but have fixed texts and no status.
TEST(SendReply, ExitCodeAndFirstLineForEachAnswer) {
  struct {
    const char* name;
    // An empty optional stands for a program that gave no answer at all. That and an outcome
    // number unknown to the command, here 7, end with the usage code instead, as neither says
    // anything about the sheet.
    std::optional<win::TInstanceReply> reply;
    int exitCode;
    const char* err;
  } cases[] = {
      {"taken", win::TInstanceReply{kSheetTaken, 0, ""}, kExitOk, ""},
      {"refused",
       win::TInstanceReply{kSheetRefused, 6, "　現在のデータは、このソフト自身が送ったものです。"},
       kExitImportRefused, "status 6: 　現在のデータは、このソフト自身が送ったものです。\n"},
      {"refused empty", win::TInstanceReply{kSheetRefused, 1, "　クリップボードが空です。"},
       kExitImportRefused, "status 1: 　クリップボードが空です。\n"},
      {"not read", win::TInstanceReply{kSheetNotRead, 0, ""}, kExitImportRefused,
       "dazezed-sheet: the program did not read the sheet: the level boundaries changed by "
       "dragging were not saved (the save was cancelled or failed)\n"},
      {"clipboard not read", win::TInstanceReply{kClipboardNotRead, 0, ""}, kExitImportRefused,
       "dazezed-sheet: the program could not read the clipboard: it could not be opened, or the "
       "program that holds it did not answer in time\n"},
      {"no answer", std::nullopt, kExitUsage,
       "dazezed-sheet: the running program did not answer\n"},
      {"unknown outcome", win::TInstanceReply{7, 0, ""}, kExitUsage,
       "dazezed-sheet: the running program gave an answer this command does not know (7)\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    EXPECT_EQ(ReportSendReply(c.reply, err), c.exitCode) << c.name;
    // The whole output is compared, so a sheet that was taken must print nothing.
    EXPECT_EQ(err.str(), c.err) << c.name;
  }
}

}  // namespace
