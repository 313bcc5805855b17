/*
 * Writes a score sheet of one test column, with the heading and full mark first and then one CR LF
 * line per total.
 */
#include "record_fixture.h"

#include "sheet_text.h"

std::string SingleTestSheet(int fullMark, const std::vector<double>& totals) {
  std::string sheet = Sjis("点\r\n") + std::to_string(fullMark) + "\r\n";
  for (double total : totals) {
    std::string cell = std::to_string(total);
    // std::to_string gives six decimals: "85.000000" is cut to "85." and then "85", while
    // "82.500000" becomes "82.5".
    cell.erase(cell.find_last_not_of('0') + 1);
    if (cell.back() == '.') cell.pop_back();
    sheet += cell + "\r\n";
  }
  return sheet;
}
