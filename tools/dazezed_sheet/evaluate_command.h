// `dazezed-sheet evaluate`: import a sheet, evaluate it, print the result text.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitImportRefused = 3;
inline constexpr int kExitLevelFileRefused = 4;

// `in` is what the input "-" reads.
int RunEvaluate(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);
