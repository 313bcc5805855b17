// `dazezed-sheet evaluate`: import a sheet, evaluate it, print the result text.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/dazezed_sheet/exit_codes.h"

// `in` is what the input "-" reads.
int RunEvaluate(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);
