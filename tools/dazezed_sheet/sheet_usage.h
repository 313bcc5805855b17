// What `dazezed-sheet --help` and an unknown subcommand show: every subcommand.
#pragma once

#include <string>

std::string SheetUsage();
