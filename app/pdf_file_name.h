// The name proposed for a PDF of the graph, so that a teacher's files tell
// themselves apart: "二学期_1年数学_2027-01-05.pdf".
#pragma once

#include <string>
#include <string_view>

struct TCalendarDate {
  int year = 0, month = 0, day = 0;
};

// The level file's name without folder and extension; or else the sheet's
// first title line, its non-empty TAB-separated cells joined by '_'; or else
// `fallback`. Then '_', the date as YYYY-MM-DD and ".pdf". All in UTF-8
// (the level file's path as host bytes).
std::string ProposedPdfName(std::string_view levelFilePath, std::string_view firstTitleLine,
                            std::string_view fallback, TCalendarDate date);

// A part of a file name as the file systems people copy to can hold it:
// control characters dropped; '/', '\', ':', '*', '?', '"', '<', '>' and '|'
// each made '_'; no leading '.', no leading or trailing space or '.'; at
// most kPdfNameStemCap bytes, cut between characters.
std::string FileNamePart(std::string_view text);

inline constexpr std::size_t kPdfNameStemCap = 200;
