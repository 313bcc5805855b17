/*
 * Hands out the shell host in use: the one last given to SetShellHost, which is not owned here, or
 * the desktop's own when that is null.
 */
#include "platform/api/shell.h"
#include "xdg_shell_host.h"

namespace win {
namespace {

TShellHost* installedHost = nullptr;

}  // namespace

TShellHost& ShellHost() {
  static TXdgShellHost desktop;
  return installedHost != nullptr ? *installedHost : desktop;
}

void SetShellHost(TShellHost* host) { installedHost = host; }

}  // namespace win
