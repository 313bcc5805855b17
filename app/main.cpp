// Program entry: one running instance per user. A second start passes its
// level file to the running one, or without one has it read the clipboard
// again, and ends. Without any display the program says so and saves a
// picture of its window instead.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/instance_callbacks.h"
#include "app/noks_app.h"
#include "app/preview_modal_seam.h"
#include "app/second_start.h"
#include "core/program_version.h"
#include "platform/api/application.h"
#include "platform/api/single_instance.h"
#include "platform/api/window.h"
#include "platform/api/window_picture.h"
#include "platform/host/encoding.h"
#include "platform/host/program_path.h"
#include "platform/host/start_report.h"

namespace {

constexpr const char* kClassName = kProgramWindowClass;
constexpr const char* kPicturePath = "dazezed-window.png";

std::string ProgramPath(const char* argv0) {
  const std::string self = win::RunningProgramPath();
  return self.empty() ? std::string(argv0) : self;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

bool HasNoDisplay() {
  return !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM");
}

// Shows the window offscreen, as it would appear, and saves its picture.
int SavePictureWithoutDisplay(char** argv, TNoksWinStart start) {
  std::cerr << "dazezed: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
            << "dazezed: drawing the window offscreen and saving it as " << kPicturePath
            << " instead.\n";
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  start.preview = true;
  TNokusa app(1, argv, start);
  TPreviewModalSeam seam;
  win::SetModalSeam(&seam);
  TNoksWin window(start);
  bool saved = false;
  if (window.Create()) {
    window.Show(win::SW_SHOW);
    win::TApplication::PumpWaitingMessages();
    window.UpdateWindow();
    saved = win::SaveWindowPicture(window.GetHandle(), kPicturePath);
  }
  win::SetModalSeam(nullptr);
  std::cerr << (saved ? "dazezed: saved " : "dazezed: could not save ") << kPicturePath << '\n';
  return saved ? 0 : 1;
}

// `--help` and `--version` print and end before anything starts: no display,
// no application object, no message to a running program. An unknown option
// ends with exit code 2.
std::optional<int> AnswerTerminalOption(const TCommandLine& line) {
  switch (line.action) {
    case TCommandAction::kHelp:
      std::cout << ProgramUsage(MessagesAreJapanese(
          std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
      return 0;
    case TCommandAction::kVersion:
      std::cout << win::Cp932ToUtf8(VersionText("dazezed"));
      return 0;
    case TCommandAction::kUnknownOption:
      std::cerr << "dazezed: unknown option " << *line.argument << " (see dazezed --help)\n";
      return 2;
    case TCommandAction::kStart:
      break;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> exitCode = AnswerTerminalOption(line)) return *exitCode;
  TNoksWinStart start;
  start.programPath = ProgramPath(argv[0]);
  start.commandLineArgument = line.argument;
  // A companion that started us hears of the start-up import here.
  start.reportStartImport =
      win::TakeStartReportChannel(kStartReportVariable, kReadClipboardAndReportRequest);
  if (HasNoDisplay()) return SavePictureWithoutDisplay(argv, start);
  // Qt sees the program's name only: a level file's name is never one of
  // its options.
  TNokusa app(1, argv, start);

  win::TClaimOutcome outcome = win::TClaimOutcome::kUnavailable;
  auto mainWindow = [&app] { return static_cast<TNoksWin*>(app.GetMainWindow()); };
  auto claim = win::TSingleInstance::Claim(kClassName, MainWindowCallbacks(mainWindow), &outcome);
  if (outcome == win::TClaimOutcome::kAnotherInstanceRuns)
    return SignalRunningInstance(kClassName, start.commandLineArgument);
  return app.Run();
}
