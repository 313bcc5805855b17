/*
 * Picks out the subcommands that run elsewhere and replaces the process with the helper found
 * beside the program.
 */
#include "tools/dazezed_sheet/desktop_handover.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "tools/dazezed_sheet/exit_codes.h"

bool IsDesktopSubcommand(std::string_view subcommand) {
  return subcommand == "send" || subcommand == "result";
}

std::string DesktopHelperPath(const std::string& programPath) {
  return (std::filesystem::path(programPath).parent_path() / kDesktopHelperName).string();
}

int HandOverToDesktopHelper(const std::string& programPath, const std::vector<std::string>& args,
                            std::ostream& err) {
  const std::string helper = DesktopHelperPath(programPath);
  std::vector<char*> argv;
  // The pointers borrow from `helper` and `args`, which outlive the call; execv does not write
  // through them, and needs the closing null pointer.
  argv.push_back(const_cast<char*>(helper.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(helper.c_str(), argv.data());
  // Reached only when execv failed; errno is saved first because building the message may change
  // it.
  const int error = errno;
  err << "dazezed-sheet: " << (args.empty() ? std::string("this subcommand") : args.front())
      << " needs " << helper << ", which cannot be started: " << std::strerror(error) << '\n';
  return kExitUsage;
}
