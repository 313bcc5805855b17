// One pass over a score-sheet row: its kind, its raw total and whether a test
// cell holds more than its column's full mark. A row is read once, Shift-JIS
// aware: character by character where a byte matters (a lead byte, TAB, LF, a
// digit, 'E' or 'e'), eight bytes at a time over runs of other ASCII bytes,
// which are one-byte characters. Matching "END" in any letter case is the
// same as upper-casing the row's ASCII letters and then searching it, because
// a second byte is never upper-cased and never starts a match.
#pragma once

#include <string_view>

#include "core/noks_data.h"

struct TRowScan {
  TParsedRow row;
  bool exceedsFullMark = false;  // only when scores were checked
  std::size_t end = 0;           // where the row stopped: its LF, or the text's end
};

// Scans from `start` to the first LF at a character boundary (or the end of
// `text` when `stopAtLf` is false or there is none). `testColumn` and
// `columnFullMark` are the record's column tables.
TRowScan ScanRow(std::string_view text, std::size_t start, bool stopAtLf, bool checkScores,
                 const int* testColumn, const int* columnFullMark);
