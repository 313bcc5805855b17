// `dazezed-sheet result`: prints the result text the program's Copy put on
// the desktop's clipboard.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Needs the layer's application object on a display.
int RunResult(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
