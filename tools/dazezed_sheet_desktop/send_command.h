// `dazezed-sheet send`: puts a sheet on the desktop's clipboard and has the
// running program take it, starting the program when none runs.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// `programFolder` holds the program that is started when none runs. Needs
// the layer's application object on a display.
int RunSend(const std::vector<std::string>& args, const std::string& programFolder,
            std::istream& in, std::ostream& err);
