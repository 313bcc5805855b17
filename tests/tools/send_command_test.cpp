// `dazezed-sheet send` in-process against a stand-in for the running
// program: a claim on its socket in this process that imports what the
// clipboard holds with the grade record itself and reports, as the program
// answers "read the clipboard and report". The clipboard is the layer's,
// in-process here (offscreen).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <sstream>

#include "core/instance_requests.h"
#include "core/noks_data.h"
#include "platform/api/desktop_clipboard.h"
#include "platform/api/single_instance.h"
#include "platform/host/encoding.h"
#include "platform/ports/clipboard.h"
#include "platform/ports/memory_file_writer.h"
#include "scratch_folder.h"
#include "tools/dazezed_sheet/evaluate_command.h"
#include "tools/dazezed_sheet/exit_codes.h"
#include "tools/dazezed_sheet/stream_message_box.h"
#include "tools/dazezed_sheet_desktop/send_command.h"
#include "zip_fixture.h"

namespace {

struct TRun {
  int exitCode;
  std::string err;
};

// Runs send with streams of its own. programFolder is where send looks for the program to start
// when none answers, and input stands for standard input, which matters only when the arguments
// name "-".
TRun Send(const std::vector<std::string>& args, const std::string& programFolder,
          const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream err;
  const int code = RunSend(args, programFolder, in, err);
  return {code, err.str()};
}

// Without a line feed, find gives npos and the whole text is returned.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// What `evaluate` says on standard error about the sheet in `path`.
std::string EvaluateRefusal(const std::string& path) {
  // Standard input is left empty, as the sheet is read from the path.
  std::istringstream in;
  std::ostringstream out, err;
  RunEvaluate({path}, in, out, err);
  return FirstLine(err.str());
}

// Holds the claim that send looks for and answers from handleRequest, counting the requests and
// keeping the text last read from the clipboard. The callback captures this, so the object has to
// stay where it was made while the claim lives.
class TStandInProgram {
 public:
  TStandInProgram() {
    win::TInstanceCallbacks callbacks;
    // The request is listed both as a message that is accepted and as one answered with a payload
    // reply, because send needs the status and its message back, not just an acknowledgement.
    callbacks.messages = {kReadClipboardAndReportRequest};
    callbacks.payloadReplyMessages = {kReadClipboardAndReportRequest};
    callbacks.handleRequest = [this](const win::TInstanceRequest& request) {
      return Answer(request);
    };
    callbacks.canHandleNow = [] { return true; };
    callbacks.bringToFront = [] {};
    // Starts as a failure, so the check after Claim passes only if Claim itself reported success.
    win::TClaimOutcome outcome = win::TClaimOutcome::kUnavailable;
    claim_ = win::TSingleInstance::Claim("TNoksWin", std::move(callbacks), &outcome);
    EXPECT_EQ(outcome, win::TClaimOutcome::kClaimed);
  }

  int Requests() const { return requests_; }
  const std::string& ReadText() const { return readText_; }

 private:
  // Reads the clipboard twice: first raw, for the tests to compare, then through the grade record,
  // whose verdict becomes the reply.
  win::TInstanceReply Answer(const win::TInstanceRequest& request) {
    ++requests_;
    EXPECT_EQ(request.message, kReadClipboardAndReportRequest);
    EXPECT_EQ(request.payload, "");
    win::TQtClipboard clipboard;
    {
      win::TClipboard open(clipboard);
      // The marker tells a clipboard that holds no text from one that holds an empty text.
      readText_ = open.GetClipboardData(win::CF_TEXT).value_or("<no text>");
    }
    std::ostringstream boxes;
    TStreamMessageBox messages(boxes);
    win::TMemoryFileWriter files;
    auto data = std::make_unique<TNoksData>(clipboard, messages, files);
    data->ImportScoreSheet();
    // dataPresent alone decides between taken and refused; the status and its message go only with
    // a refusal. The message is CP932 in the record and is turned into UTF-8 for the reply.
    if (data->dataPresent) return {kSheetTaken, 0, ""};
    return {kSheetRefused, data->importStatus, win::Cp932ToUtf8(ImportStatusMessage(*data))};
  }

  std::unique_ptr<win::TSingleInstance> claim_;
  int requests_ = 0;
  std::string readText_;
};

class SendCommandTest : public testing::Test {
 protected:
  TScratchFolder folder_;
};

TEST_F(SendCommandTest, RunningProgramReadsTheSheetAsCfText) {
  // The expected texts are CP932 with CR LF, whatever the file held. In the CSV a quoted comma
  // stays in its cell, a doubled quote becomes one, and the one-cell title row gets no TAB. In the
  // workbook the range fixes the width at two columns, so a row with only an A cell ends in a TAB,
  // and C1 lies outside and is left out.
  struct {
    const char* name;
    const char* file;
    std::string bytes;
    std::vector<std::string> options;
    std::string cfText;
  } cases[] = {
      {"UTF-8 with LF",
       "sheet.txt",
       "題\n点\n100\n40\n60\n",
       {},
       win::Utf8ToCp932("題\r\n点\r\n100\r\n40\r\n60\r\n")},
      {"CSV with quoted cells",
       "grades.csv",
       "\"題, 一\"\n\"国語\",\"数学 \"\"A\"\"\"\n50,50\n40,45\n",
       {},
       win::Utf8ToCp932("題, 一\r\n国語\t数学 \"A\"\r\n50\t50\r\n40\t45\r\n")},
      {"CSV by option",
       "grades.txt",
       "t\na,b\n50,50\n40,45\n",
       {"--csv"},
       "t\r\na\tb\r\n50\t50\r\n40\t45\r\n"},

      {"Workbook by its sheet and range",
       "grades.xlsx",
       XlsxOf({{"一学期", ""},
               {"二学期",
                "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>題</t></is></c>"
                "<c r=\"C1\" t=\"inlineStr\"><is><t>外</t></is></c></row>"
                "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>点</t></is></c>"
                "</row><row r=\"3\"><c r=\"A3\"><v>100</v></c></row>"
                "<row r=\"4\"><c r=\"A4\"><v>40</v></c><c r=\"B4\"><v>7.5</v></c>"
                "</row>"}}),
       {"--sheet", "二学期", "--range", "A1:B4"},
       win::Utf8ToCp932("題\t\r\n点\t\r\n100\t\r\n40\t7.5\r\n")},
  };
  TStandInProgram program;
  for (const auto& c : cases) {
    const std::string path = folder_ / c.file;
    ASSERT_TRUE(PutFile(path, c.bytes));
    std::vector<std::string> args = c.options;
    args.push_back(path);
    const TRun run = Send(args, folder_.Path());
    EXPECT_EQ(run.exitCode, kExitOk) << c.name << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.name;
    EXPECT_EQ(program.ReadText(), c.cfText) << c.name;
  }
  EXPECT_EQ(program.Requests(), 4);
}

TEST_F(SendCommandTest, StandardInputIsReadAsAFileIs) {
  TStandInProgram program;
  // The input already has CR LF, and the clipboard text must not have its line ends doubled.
  const TRun run = Send({"-"}, folder_.Path(), "題\r\n点\r\n100\r\n40\r\n");
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(program.ReadText(), win::Utf8ToCp932("題\r\n点\r\n100\r\n40\r\n"));
}

TEST_F(SendCommandTest, RefusedSheetReportsItsStatusAsEvaluateDoes) {
  const std::string path = folder_ / "above.txt";
  // The second line gives full marks of 50 and 50, and the 60 in the first column is above its
  // own, which is status 5.
  ASSERT_TRUE(PutFile(path, "a\tb\n50\t50\n60\t10\n"));
  TStandInProgram program;
  const TRun run = Send({path}, folder_.Path());
  EXPECT_EQ(run.exitCode, kExitImportRefused);
  // Only the first lines are compared, the one with the status and the message; both commands must
  // word it alike.
  EXPECT_EQ(FirstLine(run.err), EvaluateRefusal(path));
  // rfind with position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(FirstLine(run.err).rfind("status 5: ", 0), 0u) << run.err;
}

TEST_F(SendCommandTest, UnreadableInputNeverReachesTheProgram) {
  // The quotes make 50, a TAB and 1 a single cell, in row 3 and column 1 of the file.
  ASSERT_TRUE(PutFile(folder_ / "tab.csv", "title\na,b\n\"50\t1\",50\n"));
  struct {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"TAB cell",
       {folder_ / "tab.csv"},
       "dazezed-sheet: " + folder_ / "tab.csv" +
           ": row 3, column 1: the cell holds a TAB, which a score sheet cannot carry\n"},
      {"missing file",
       {folder_ / "none.txt"},
       "dazezed-sheet: cannot read " + folder_ / "none.txt" + ": No such file or directory\n"},
      {"usage", {}, "dazezed-sheet: no input file given (use - for standard input)\n"},
  };
  TStandInProgram program;
  for (const auto& c : cases) {
    const TRun run = Send(c.args, folder_.Path());
    EXPECT_EQ(run.exitCode, kExitUsage) << c.name;
    // Compares only as much as the expected text is long, so further lines may follow it.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.name;
  }
  EXPECT_EQ(program.Requests(), 0);
}

// No program runs: the one in the program folder is started, and when it
// cannot be, or ends before its socket answers, send says so.
TEST_F(SendCommandTest, ProgramThatCannotTakeTheSheetIsExit2) {
  const std::string sheet = folder_ / "sheet.txt";
  ASSERT_TRUE(PutFile(sheet, "題\n点\n100\n40\n"));
  // A folder of its own for a program that does start but exits at once. folder_ holds only the
  // sheet, so there the start itself fails, and the two messages can be told apart.
  TScratchFolder ending;
  ASSERT_TRUE(PutFile(ending / "dazezed", "#!/bin/sh\nexit 1\n"));
  // The script has to be executable, or this case would fail at the start like the other one.
  ASSERT_EQ(chmod((ending / "dazezed").c_str(), 0755), 0);
  struct {
    const char* name;
    std::string folder;
    std::string err;
  } cases[] = {
      {"no program", folder_.Path(),
       "dazezed-sheet: no program runs, and " + folder_ / "dazezed" + " cannot be started\n"},
      {"program ends", ending.Path(),
       "dazezed-sheet: no program ran, and " + ending / "dazezed" + " ended as it started\n"},
  };
  for (const auto& c : cases) {
    const TRun run = Send({sheet}, c.folder);
    EXPECT_EQ(run.exitCode, kExitUsage) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
  }
}

}  // namespace
