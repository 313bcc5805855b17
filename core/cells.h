// Walking the TAB-separated cells of one line, Shift-JIS aware. Cell j is the
// text after the j-th TAB; cells beyond the column tables are not visited.
#pragma once

#include <string_view>

#include "core/noks_data.h"
#include "core/shift_jis.h"

template <typename Visit>
void ForEachCell(std::string_view line, Visit visit) {
  std::size_t start = 0;
  for (int j = 0; j < kColumnLimit; ++j) {
    std::size_t tab = sjis::Find(line, '\t', start);
    visit(j, line.substr(start, tab == sjis::npos ? sjis::npos : tab - start));
    if (tab == sjis::npos) return;
    start = tab + 1;
  }
}
