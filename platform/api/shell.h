// The shell as the program calls it: opening a document or address with the
// desktop's opener, finding that opener, and starting a program from a
// command line. Results are the Windows codes the program examines. Paths,
// addresses and command lines are host bytes (UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/hwnd.h"

namespace win {

// Results of ShellExecute and WinExec; ShellExecute succeeds above 32,
// WinExec above 31.
inline constexpr int ERROR_FILE_NOT_FOUND = 2;
inline constexpr int ERROR_BAD_FORMAT = 11;
inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
inline constexpr int SE_ERR_NOASSOC = 31;
inline constexpr int kShellExecuteSucceeded = 42;
inline constexpr int kWinExecSucceeded = 33;

// What the shell asks of the desktop; tests install their own.
class TShellHost {
 public:
  virtual ~TShellHost() = default;
  // `xdg-mime query filetype`; nullopt when it cannot tell.
  virtual std::optional<std::string> QueryFileType(const std::string& path) = 0;
  // `xdg-mime query default`: a desktop entry id, empty when there is none.
  virtual std::string QueryDefaultApplication(const std::string& mimeType) = 0;
  // Hands a file path or an address to the desktop's opener; false when it
  // cannot be started.
  virtual bool Open(const std::string& pathOrAddress) = 0;
  // Starts a program without a shell and does not wait for it.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& workingFolder) = 0;
};

// The host in force; SetShellHost(nullptr) restores the desktop's.
TShellHost& ShellHost();
void SetShellHost(TShellHost* host);

// Only the verb "open" (or an empty verb) is known. `file` is a path,
// relative to `directory` when that is given, or an address with a scheme
// ("https:", "mailto:"). Parameters and the show command do not reach a
// document's opener. Returns 2 for a missing file, 31 when the type has no
// default opener, 27 when the opener cannot be started, 42 on success.
int ShellExecute(HWND owner, std::string_view verb, std::string_view file,
                 std::string_view parameters, std::string_view directory, int show);

// The desktop entry that opens `file`; empty when the file is missing or its
// type has no default opener.
std::string FindExecutable(std::string_view file, std::string_view directory = {});

// Starts the program a command line names, its words split as a shell would
// split them but without a shell. Returns 2 when the program is not found,
// 11 when it cannot be started, 33 on success.
int WinExec(std::string_view commandLine, int show);

}  // namespace win
