/*
 * Checks and stores one option at a time; nullopt means there was no objection, and another name
 * leaves `choice` unchanged.
 */
#include "tools/dazezed_sheet/sheet_choice_options.h"

bool IsSheetChoiceOption(const std::string& name) { return name == "--sheet" || name == "--range"; }

std::optional<std::string> ApplySheetChoiceOption(TSheetChoice& choice, const std::string& name,
                                                  const std::string& value) {
  if (name == "--sheet") {
    if (value.empty()) return "--sheet takes a sheet's name or its number from 1";
    choice.sheet = value;
  } else if (name == "--range") {
    // Assigned before the check, so a refused value has already replaced an earlier range.
    choice.range = ParseCellRange(value);
    if (!choice.range) return "--range takes cells as A1:H40";
  }
  return std::nullopt;
}
