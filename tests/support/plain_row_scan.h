// A deliberately plain reading of one score-sheet row, the reference the fast
// row scan is held against: every byte is looked at in turn with the
// Shift-JIS state, nothing is skipped in bulk. Header-only, so that the
// import's fuzz harness can compare against it too.
#pragma once

#include <array>
#include <string_view>

#include "core/noks_data.h"
#include "core/numbers.h"
#include "core/row_scan.h"
#include "core/shift_jis.h"
#include "core_texts.h"

namespace plain_row_scan {

// kPlain must stay the first enumerator: the table starts out zero-filled, so a byte that is given
// no class of its own reads as kPlain. kLeadOfEnd is a lead byte too, set apart because the end
// keyword may begin there.
enum TByteClass : unsigned char { kPlain, kLead, kLeadOfEnd, kTab, kLineFeed, kDigit, kLetterE };

constexpr std::array<TByteClass, 256> MakeByteClasses() {
  std::array<TByteClass, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    if (sjis::IsLeadByte(static_cast<unsigned char>(b))) classes[b] = kLead;
  }
  // Set after the loop on purpose, as it replaces the kLead that the loop may have given this
  // byte.
  classes[static_cast<unsigned char>(core_texts::kEndKeyword[0])] = kLeadOfEnd;
  for (int b = '0'; b <= '9'; ++b) classes[b] = kDigit;
  classes['\t'] = kTab;
  classes['\n'] = kLineFeed;
  classes['E'] = classes['e'] = kLetterE;
  return classes;
}

inline constexpr std::array<TByteClass, 256> kByteClasses = MakeByteClasses();

// Checks just the two letters after `i`; the caller has already seen the E. No word boundary is
// asked for, so "Friend" holds an end keyword as well.
inline bool IsLatinEndAt(std::string_view text, std::size_t i) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return i + 2 < text.size() && upper(text[i + 1]) == 'N' && upper(text[i + 2]) == 'D';
}

// Reads the number at the start of `rest` and sets `whole` when it is a plain run of at most nine
// digits, which fits an int. "85" followed by a TAB gives run 85, value 85.0 and length 2.
inline TCellNumber ReadScore(std::string_view rest, bool& whole) {
  constexpr std::size_t kShortRun = 9;
  std::size_t end = 0;
  int run = 0;
  while (end < rest.size() && end < kShortRun && sjis::IsDigit(rest[end])) {
    run = run * 10 + (rest[end++] - '0');
  }
  // A tenth digit, a decimal point or an exponent letter hands the number over from its first
  // byte, not from where the run stopped: "1234567890" stops after the 9 and is read again in
  // full.
  if (end < rest.size() &&
      (sjis::IsDigit(rest[end]) || rest[end] == '.' || rest[end] == 'e' || rest[end] == 'E')) {
    whole = false;
    return ReadCellNumber(rest);
  }
  whole = true;
  return {run, static_cast<double>(run), end};
}

// The raw total as a float that adds each cell's value in turn; whole sums
// below 2^24 are kept as an integer, which every float addition would give.
struct TCellTally {
  static constexpr long long kExactFloatLimit = 1LL << 24;

  // Stays with the integer until a cell is not whole or the sum would reach the limit, then moves
  // to the float for good. For 50, 30 and 2.5, wholeSum reaches 80, total starts as 80 and becomes
  // 82.5.
  void Add(const TCellNumber& number, bool whole) {
    if (exactWhole && whole && wholeSum + number.digitRun < kExactFloatLimit) {
      wholeSum += number.digitRun;
      return;
    }
    if (exactWhole) {
      total = static_cast<float>(wholeSum);
      exactWhole = false;
    }
    // Brought back to float after each cell, not once at the end, so the rounding depends on the
    // order of the columns.
    total = ToFloat(total + number.value);
  }
  float Total() const { return exactWhole ? static_cast<float>(wholeSum) : total; }

  long long wholeSum = 0;
  bool exactWhole = true;
  float total = 0.0f;
  bool lacksScore = false;
  bool exceedsFullMark = false;
};

// Walks the bytes of one cell from `i`; returns where the cell ends.
inline std::size_t WalkCell(std::string_view text, std::size_t i, bool stopAtLf, bool& hasDigit,
                            bool& hasEndKeyword) {
  const std::size_t n = text.size();
  for (; i < n; ++i) {
    const TByteClass byteClass = kByteClasses[static_cast<unsigned char>(text[i])];
    if (byteClass == kPlain) continue;
    // When `stopAtLf` is false, a line feed is walked over like any other byte of the cell.
    if (byteClass == kTab || (byteClass == kLineFeed && stopAtLf)) break;
    if (byteClass == kDigit) {
      hasDigit = true;
    } else if (byteClass == kLead || byteClass == kLeadOfEnd) {
      if (byteClass == kLeadOfEnd && !hasEndKeyword) {
        hasEndKeyword = text.substr(i, core_texts::kEndKeyword.size()) == core_texts::kEndKeyword;
      }
      // Skipping it keeps a second byte that equals 'E' or 'e' from being taken for a letter.
      // Without the bound, a lead byte at the very end of the text would push the result past `n`,
      // and ScanRow tests for exactly `n`.
      if (i + 1 < n) ++i;  // its second byte
    } else if (byteClass == kLetterE) {
      hasEndKeyword = hasEndKeyword || IsLatinEndAt(text, i);
    }
  }
  return i;
}

// Reads a row cell by cell, then settles its kind. `testColumn` needs kColumnLimit entries;
// `columnFullMark` is read only with `checkScores`, and only for test columns. The returned `end`
// is the index of the line feed or the end of the text; the line feed itself is not consumed.
inline TRowScan ScanRow(std::string_view text, std::size_t start, bool stopAtLf, bool checkScores,
                        const int* testColumn, const int* columnFullMark) {
  TCellTally tally;
  bool hasDigit = false;
  bool hasEndKeyword = false;
  const std::size_t n = text.size();
  std::size_t i = start;
  for (int column = 0;; ++column) {
    // Cells past kColumnLimit are still walked for digits and the end keyword, but are not read as
    // scores.
    if (column < kColumnLimit && testColumn[column] == 1) {
      if (i < n && sjis::IsDigit(text[i])) {
        bool whole = false;
        TCellNumber number = ReadScore(text.substr(i), whole);
        tally.Add(number, whole);
        // The full mark is held against digitRun, while the total is built from value.
        if (checkScores && number.digitRun > columnFullMark[column]) tally.exceedsFullMark = true;
        // Needed here because WalkCell starts after the number and does not see its digits.
        hasDigit = true;
        i += number.length;
      } else {
        tally.lacksScore = true;
      }
    }
    // The rest of the cell still counts after a score: "85 end" adds 85 and also marks the row as
    // the end.
    i = WalkCell(text, i, stopAtLf, hasDigit, hasEndKeyword);
    if (i == n || text[i] != '\t') break;
    ++i;
  }

  TRowScan scan;
  scan.end = i;
  scan.exceedsFullMark = tally.exceedsFullMark;
  TParsedRow& row = scan.row;
  // An empty row gives '\0', and having no digit it becomes a class separator. A row that holds
  // just a carriage return begins with '\r' and counts as evaluated.
  const char first = i > start ? text[start] : '\0';
  if (sjis::IsDigit(first) || first == '\t' || first == '\r' || first == '\n') {
    row.kind = kEvaluatedRow;
  } else {
    // A row that opens with other text is unevaluated if a digit was found in it, otherwise a
    // class separator.
    row.kind = hasDigit ? kUnevaluatedRow : kClassSeparatorRow;
  }
  // The end keyword outranks every other kind, so it is applied after them. Separator and end rows
  // return before a total is stored.
  if (hasEndKeyword) row.kind = kEndRow;
  if (row.kind == kClassSeparatorRow || row.kind == kEndRow) return scan;
  // A missing score changes the kind but not the sum: "50", an empty cell and "30" in three test
  // columns give an unevaluated row with a raw total of 80.
  if (tally.lacksScore) row.kind = kUnevaluatedRow;
  row.rawTotal = tally.Total();
  return scan;
}

}  // namespace plain_row_scan
