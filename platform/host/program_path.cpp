/*
 * Asks the kernel for the path; the error-code form turns a failed read into an empty string.
 */
#include "platform/host/program_path.h"

#include <filesystem>
#include <system_error>

namespace win {

std::string RunningProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

}  // namespace win
