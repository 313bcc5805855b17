// The options that choose a spreadsheet file's worksheet and cells, shared
// by every subcommand that reads a sheet: --sheet NAME|N and --range A1:H40.
#pragma once

#include <optional>
#include <string>

#include "tools/spreadsheet_sheet/sheet_choice.h"

bool IsSheetChoiceOption(const std::string& name);
// Applies one of them with its value; returns the reason when it is refused.
std::optional<std::string> ApplySheetChoiceOption(TSheetChoice& choice, const std::string& name,
                                                  const std::string& value);

inline constexpr const char* kSheetChoiceUsage = "[--sheet NAME|N] [--range A1:H40]";
