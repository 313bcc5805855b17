#include "tools/dazezed_sheet_desktop/send_command.h"

#include <filesystem>
#include <optional>

#include "core/instance_requests.h"
#include "platform/api/background_work.h"
#include "platform/api/desktop_clipboard.h"
#include "platform/api/single_instance.h"
#include "platform/base/windows_types.h"
#include "platform/ports/clipboard.h"
#include "tools/dazezed_sheet/desktop_options.h"
#include "tools/dazezed_sheet/exit_codes.h"
#include "tools/dazezed_sheet/send_reply.h"
#include "tools/dazezed_sheet/sheet_encoding.h"
#include "tools/dazezed_sheet/sheet_input.h"
#include "tools/dazezed_sheet_desktop/program_start.h"

namespace {

constexpr const char* kClassName = kProgramWindowClass;
constexpr const char* kProgramName = "dazezed";
// The socket answers as soon as the program runs, before a first start's
// name dialog; its start-up report then waits for the teacher's answers to
// what the start asks, as long as any request's reply does.
constexpr std::chrono::seconds kStartWait{30};
constexpr std::chrono::milliseconds kStartReportWait = win::kSendTimeout;

// CF_TEXT as the program's Paste reads it, put on the clipboard as the
// program's Copy puts its text there.
bool PutOnClipboard(const TSheetInput& sheet) {
  win::TQtClipboard port;
  try {
    win::TClipboard clipboard(port);
    clipboard.EmptyClipboard();
    return clipboard.SetClipboardData(win::CF_TEXT,
                                      SheetToClipboardText(sheet.bytes, sheet.Encoding()));
  } catch (const win::TXClipboard&) {
    return false;
  }
}

std::optional<win::TInstanceReply> AskToTake() {
  return win::SendRequestToRunningInstance(kClassName, {kReadClipboardAndReportRequest});
}

// The program's start-up import is the sheet's import: its report is the
// reply. nullopt when another instance answers instead (one started at the
// same moment), which is then asked as a running program is.
std::optional<int> StartProgram(const std::string& programFolder, std::ostream& err) {
  const std::string program = (std::filesystem::path(programFolder) / kProgramName).string();
  const TStartedProgram started =
      StartProgramAndAwait(program, kClassName, kStartWait, kStartReportWait);
  switch (started.outcome) {
    case TProgramStart::kReported:
      return ReportSendReply(started.startImport, err);
    case TProgramStart::kAnswers:
      return std::nullopt;
    case TProgramStart::kCannotStart:
      err << "dazezed-sheet: no program runs, and " << program << " cannot be started\n";
      break;
    case TProgramStart::kEnded:
      err << "dazezed-sheet: no program ran, and " << program << " ended as it started\n";
      break;
    case TProgramStart::kSilent:
      err << "dazezed-sheet: " << program << " was started but did not answer within "
          << kStartWait.count() << " seconds\n";
      break;
    case TProgramStart::kUnfinished:
      err << "dazezed-sheet: " << program << " was started but did not finish its start within "
          << std::chrono::duration_cast<std::chrono::minutes>(kStartReportWait).count()
          << " minutes (its questions were not answered)\n";
      break;
  }
  return kExitUsage;
}

// Runs while the event loop goes on serving the clipboard.
int TakeInRunningProgram(const std::string& programFolder, std::ostream& err) {
  if (!win::FindRunningInstance(kClassName)) {
    if (std::optional<int> exitCode = StartProgram(programFolder, err)) return *exitCode;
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
