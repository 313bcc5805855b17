// Numbers as a spreadsheet shows them in the General format: integers without
// ".0", other values in their shortest round-trip decimal form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string GeneralNumberText(double value);
// A stored number ("80", "0.1", "1.5E-3") as General shows it; nullopt when
// the text is not a finite number.
std::optional<std::string> StoredNumberAsGeneral(std::string_view stored);
// An ISO 8601 date or date-time ("2024-04-01", "2024-04-01T12:00:00") as the
// serial number both spreadsheet families count days by (1899-12-30 is 0);
// nullopt when the text is none.
std::optional<std::string> DateAsSerialText(std::string_view iso);
