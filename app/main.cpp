// Program entry: one running instance per user. A second start signals the
// running one to read the clipboard again and ends with exit code 0.
#include <filesystem>
#include <optional>
#include <string>

#include "app/noks_app.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace {

constexpr const char* kClassName = "TNoksWin";
constexpr unsigned kReadClipboard = win::WM_USER + 6;

std::string ProgramPath(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

win::TInstanceCallbacks MainWindowCallbacks(TNokusa& app) {
  win::TInstanceCallbacks callbacks;
  callbacks.handle = [&app](unsigned message, win::WPARAM wParam, win::LPARAM lParam) {
    win::TFrameWindow* window = app.GetMainWindow();
    return window && window->IsWindow() ? window->SendMessage(message, wParam, lParam) : 0;
  };
  callbacks.canHandleNow = [&app] {
    auto* window = static_cast<TNoksWin*>(app.GetMainWindow());
    return window && window->IsWindow() && window->dragLevel == 0;
  };
  callbacks.bringToFront = [&app] {
    if (app.GetMainWindow()) win::BringWindowToFront(app.GetMainWindow()->GetHandle());
  };
  return callbacks;
}

}  // namespace

int main(int argc, char** argv) {
  TNoksWinStart start;
  start.programPath = ProgramPath(argv[0]);
  if (argc > 1) start.commandLineArgument = std::string(argv[1]);
  TNokusa app(argc, argv, start);

  win::TClaimOutcome outcome = win::TClaimOutcome::kUnavailable;
  auto claim = win::TSingleInstance::Claim(kClassName, MainWindowCallbacks(app), &outcome);
  if (outcome == win::TClaimOutcome::kAnotherInstanceRuns) {
    // The running instance imports the clipboard; this start's own command
    // line is not passed on.
    win::SendToRunningInstance(kClassName, kReadClipboard);
    return 0;
  }
  return app.Run();
}
