/*
 * Routes the command line by its first argument. The information options count only when they
 * stand alone, the desktop subcommands go to a separate helper, and `evaluate` runs in this
 * process on the standard streams.
 */
#include <iostream>
#include <string>
#include <vector>

#include "core/program_version.h"
#include "platform/host/encoding.h"
#include "platform/host/program_path.h"
#include "tools/dazezed_sheet/desktop_handover.h"
#include "tools/dazezed_sheet/evaluate_command.h"
#include "tools/dazezed_sheet/sheet_usage.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << SheetUsage();
    return kExitOk;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << win::Cp932ToUtf8(VersionText("dazezed-sheet"));
    return kExitOk;
  }
  // The list is passed with the subcommand still in front, because the helper checks and removes
  // args[0] itself.
  if (!args.empty() && IsDesktopSubcommand(args[0])) {
    return HandOverToDesktopHelper(win::RunningProgramPath(), args, std::cerr);
  }
  if (args.empty() || args[0] != "evaluate") {
    std::cerr << "dazezed-sheet: unknown or missing subcommand\n" << SheetUsage();
    return kExitUsage;
  }
  // RunEvaluate gets only what follows the subcommand's name.
  args.erase(args.begin());
  return RunEvaluate(args, std::cin, std::cout, std::cerr);
}
