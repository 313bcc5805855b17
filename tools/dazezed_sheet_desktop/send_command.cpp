#include "send_command.h"

#include <filesystem>
#include <optional>

#include "desktop_options.h"
#include "exit_codes.h"
#include "platform/background_work.h"
#include "platform/clipboard.h"
#include "platform/desktop_clipboard.h"
#include "platform/instance_requests.h"
#include "platform/single_instance.h"
#include "platform/windows_types.h"
#include "program_start.h"
#include "send_reply.h"
#include "sheet_encoding.h"
#include "sheet_input.h"

namespace {

constexpr const char* kClassName = win::kProgramWindowClass;
constexpr const char* kProgramName = "dazezed";
// The socket answers as soon as the program runs, before a first start's
// name dialog; the request then waits for the teacher like any other.
constexpr std::chrono::seconds kStartWait{30};

// CF_TEXT as the program's Paste reads it, put on the clipboard as the
// program's Copy puts its text there.
bool PutOnClipboard(const TSheetInput& sheet) {
  win::TQtClipboard port;
  try {
    win::TClipboard clipboard(port);
    clipboard.EmptyClipboard();
    return clipboard.SetClipboardData(win::CF_TEXT,
                                      SheetToClipboardText(sheet.bytes, sheet.encoding));
  } catch (const win::TXClipboard&) {
    return false;
  }
}

std::optional<win::TInstanceReply> AskToTake() {
  return win::SendRequestToRunningInstance(kClassName, {win::kReadClipboardAndReportRequest});
}

// Runs while the event loop goes on serving the clipboard.
int TakeInRunningProgram(const std::string& programFolder, std::ostream& err) {
  if (!win::FindRunningInstance(kClassName)) {
    const std::string program = (std::filesystem::path(programFolder) / kProgramName).string();
    switch (StartProgramAndAwait(program, kClassName, kStartWait)) {
      case TProgramStart::kAnswers:
        break;
      case TProgramStart::kCannotStart:
        err << "dazezed-sheet: no program runs, and " << program << " cannot be started\n";
        return kExitUsage;
      case TProgramStart::kEnded:
        err << "dazezed-sheet: no program ran, and " << program << " ended as it started\n";
        return kExitUsage;
      case TProgramStart::kSilent:
        err << "dazezed-sheet: " << program << " was started but did not answer within "
            << kStartWait.count() << " seconds\n";
        return kExitUsage;
    }
  }
  return ReportSendReply(AskToTake(), err);
}

}  // namespace

int RunSend(const std::vector<std::string>& args, const std::string& programFolder,
            std::istream& in, std::ostream& err) {
  std::string error;
  std::optional<TSendOptions> options = ParseSendOptions(args, error);
  if (!options) {
    err << "dazezed-sheet: " << error << '\n' << kSendUsage;
    return kExitUsage;
  }
  std::optional<TSheetInput> sheet =
      ReadSheetInput(options->input, options->csv, options->choice, in, error);
  if (!sheet) {
    err << "dazezed-sheet: " << error << '\n';
    return kExitUsage;
  }
  if (!PutOnClipboard(*sheet)) {
    err << "dazezed-sheet: the clipboard cannot be opened\n";
    return kExitUsage;
  }
  // The keeper serves the sheet from now on, also after we have ended: the
  // program reads it again when its settings change. Handed over before the
  // program is asked, its taking of the clipboard is a change the program
  // has seen before the import, not one that enables Paste after it.
  win::KeepClipboardText();
  int exitCode = kExitUsage;
  win::RunWhileServingEvents([&] { exitCode = TakeInRunningProgram(programFolder, err); });
  return exitCode;
}
