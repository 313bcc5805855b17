// The desktop helper of `dazezed-sheet`: runs `send` and `result`, which need
// the desktop's clipboard. `dazezed-sheet` hands them over with its own
// arguments, the subcommand first.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/api/application.h"
#include "platform/api/desktop_display.h"
#include "platform/host/program_path.h"
#include "tools/dazezed_sheet/desktop_handover.h"
#include "tools/dazezed_sheet/exit_codes.h"
#include "tools/dazezed_sheet/sheet_usage.h"
#include "tools/dazezed_sheet_desktop/result_command.h"
#include "tools/dazezed_sheet_desktop/send_command.h"

namespace {

void ReportNoDisplay(const std::string& subcommand) {
  const char* display = std::getenv("DISPLAY");
  std::cerr << "dazezed-sheet: " << subcommand
            << " needs the desktop's clipboard, but no X display answers ("
            << (display && *display ? "DISPLAY=" + std::string(display) + " cannot be reached"
                                    : std::string("DISPLAY is not set"))
            << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || !IsDesktopSubcommand(args[0])) {
    std::cerr << "dazezed-sheet: unknown or missing subcommand\n" << SheetUsage();
    return kExitUsage;
  }
  const std::string subcommand = args[0];
  args.erase(args.begin());
  // The desktop's own clipboard, whatever the session asks of Qt: another
  // platform's clipboard would never leave this process.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (!win::DesktopDisplayAnswers()) {
    ReportNoDisplay(subcommand);
    return kExitUsage;
  }
  win::TApplication application("dazezed-sheet", argc, argv);
  if (subcommand == "result") return RunResult(args, std::cout, std::cerr);
  const std::string folder =
      std::filesystem::path(win::RunningProgramPath()).parent_path().string();
  return RunSend(args, folder, std::cin, std::cerr);
}
