// The date-time stamp line of the print-image view.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// The system clock's local time now.
std::tm LocalTimeNow();

// The stamp for a local time in the era's calendar (0 space era, 1 western,
// 2 Heisei) with the user's name; nullopt for an era outside 0 to 2.
std::optional<std::string> FormatStampText(int era, const std::tm& localTime,
                                           std::string_view userName);
