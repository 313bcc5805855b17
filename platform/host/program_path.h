// The running program's own file, found through any link it was started by,
// so that the files installed beside it can be found.
#pragma once

#include <string>

namespace win {

// The real path of the running executable (/proc/self/exe); empty when it
// cannot be read.
std::string RunningProgramPath();

}  // namespace win
