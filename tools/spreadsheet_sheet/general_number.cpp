/*
 * Turns stored numbers and ISO dates into the text a cell in General format would show.
 * StoredNumberAsGeneral and DateAsSerialText parse their input, give nullopt when it does not fit,
 * and leave the writing to GeneralNumberText. A date becomes a count of days from 1899-12-30, with
 * the time of day as its fraction. Numbers go through charconv, so the locale does not change the
 * decimal point.
 */
#include "tools/spreadsheet_sheet/general_number.h"

#include <charconv>
#include <cmath>

namespace {

// Fixed notation where General shows it so; beyond, the shortest form
// to_chars picks (which may use an exponent).
constexpr double kFixedFrom = 1e-4;
constexpr double kFixedBelow = 1e15;

constexpr int kSecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long year, unsigned month, unsigned day) {
  // Counts years from March, so that a leap day comes last; January and February belong to the
  // year before.
  year -= month <= 2;
  // Rounds down for negative years too, which keeps yearOfEra within 0 to 399.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  // March is month 0 and February 11; (153 * m + 2) / 5 is the number of days before month m, such
  // as 31 for April.
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 years have 146097 days. For 1970-01-01 the first two terms come to 719468, so the result
  // is 0.
  return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

// Reads `count` digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
  int value = 0;
  if (at + count > text.size()) return std::nullopt;
  auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + count, value);
  // Stopping early means fewer digits than asked for, as in "7:" for two; the position then stays
  // where it was.
  if (ec != std::errc() || end != text.data() + at + count) return std::nullopt;
  at += count;
  return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// "HH:MM:SS[.fff]" as a fraction of a day.
std::optional<double> DayFraction(std::string_view text, std::size_t at) {
  auto hours = Digits(text, at, 2);
  if (!hours || !Expect(text, at, ':')) return std::nullopt;
  auto minutes = Digits(text, at, 2);
  if (!minutes || !Expect(text, at, ':')) return std::nullopt;
  double seconds = 0;
  auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), seconds);
  // The seconds must use up the text, so a time zone suffix is refused. Below 61 lets a leap
  // second through. "12:00:00" gives 43200 / 86400 = 0.5.
  if (ec != std::errc() || end != text.data() + text.size() || *hours > 23 || *minutes > 59 ||
      seconds < 0 || seconds >= 61) {
    return std::nullopt;
  }
  return (*hours * 3600 + *minutes * 60 + seconds) / kSecondsPerDay;
}

}  // namespace

std::string GeneralNumberText(double value) {
  // Also catches negative zero, which to_chars would write as "-0".
  if (value == 0) return "0";
  // Large enough: within the fixed limits the shortest form stays far below 64 characters.
  char buffer[64];
  const double size = std::fabs(value);
  const bool fixed = size >= kFixedFrom && size < kFixedBelow;
  // Without a precision, to_chars writes the fewest digits that read back as the same value: 0.1
  // stays "0.1", and 1e15 becomes "1e+15".
  const auto result =
      fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<std::string> StoredNumberAsGeneral(std::string_view stored) {
  const char* begin = stored.data();
  const char* end = begin + stored.size();
  // from_chars does not accept a leading plus.
  if (begin != end && *begin == '+') ++begin;
  double value = 0;
  auto [stop, ec] = std::from_chars(begin, end, value);
  // The whole text has to be a number. from_chars also reads "inf" and "nan", which isfinite turns
  // away. "1.50" comes out as "1.5".
  if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return GeneralNumberText(value);
}

std::optional<std::string> DateAsSerialText(std::string_view iso) {
  std::size_t at = 0;
  auto year = Digits(iso, at, 4);
  if (!year || !Expect(iso, at, '-')) return std::nullopt;
  auto month = Digits(iso, at, 2);
  if (!month || !Expect(iso, at, '-')) return std::nullopt;
  auto day = Digits(iso, at, 2);
  if (!day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  // 2024-04-01 gives 45383, and with T12:00:00 after it 45383.5.
  double serial =
      static_cast<double>(DaysFromCivil(*year, *month, *day) - DaysFromCivil(1899, 12, 30));
  if (at < iso.size()) {
    if (!Expect(iso, at, 'T')) return std::nullopt;
    std::optional<double> fraction = DayFraction(iso, at);
    if (!fraction) return std::nullopt;
    serial += *fraction;
  }
  return GeneralNumberText(serial);
}
