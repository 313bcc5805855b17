#include "core/row_scan.h"

#include <algorithm>
#include <array>

#include "core/byte_words.h"
#include "core/numbers.h"
#include "core/shift_jis.h"
#include "core_texts.h"

namespace {

// What a byte means to the scan; most bytes mean nothing.
enum TByteClass : unsigned char { kPlain, kLead, kLeadOfEnd, kTab, kLineFeed, kDigit, kLetterE };

constexpr std::array<TByteClass, 256> MakeByteClasses() {
  std::array<TByteClass, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    if (sjis::IsLeadByte(static_cast<unsigned char>(b))) classes[b] = kLead;
  }
  classes[static_cast<unsigned char>(core_texts::kEndKeyword[0])] = kLeadOfEnd;
  for (int b = '0'; b <= '9'; ++b) classes[b] = kDigit;
  classes['\t'] = kTab;
  classes['\n'] = kLineFeed;
  classes['E'] = classes['e'] = kLetterE;
  return classes;
}

constexpr std::array<TByteClass, 256> kByteClasses = MakeByteClasses();

// The bulk skip passes over exactly the bytes below 0x80 that mean nothing.
constexpr bool SkipAgreesWithByteClasses() {
  for (int b = 0; b < 256; ++b) {
    const bool stops = byte_words::ScanStops(static_cast<std::uint64_t>(b)) != 0;
    if (stops != (b >= 0x80 || kByteClasses[b] != kPlain)) return false;
  }
  return true;
}
static_assert(SkipAgreesWithByteClasses());

bool IsLatinEndAt(std::string_view text, std::size_t i) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return i + 2 < text.size() && upper(text[i + 1]) == 'N' && upper(text[i + 2]) == 'D';
}

// A test cell's number; the common whole number of a few digits is read here
// (`whole` tells so).
TCellNumber ReadScore(std::string_view rest, bool& whole) {
  constexpr std::size_t kShortRun = 9;
  std::size_t end = 0;
  int run = 0;
  while (end < rest.size() && end < kShortRun && sjis::IsDigit(rest[end])) {
    run = run * 10 + (rest[end++] - '0');
  }
  if (end < rest.size() &&
      (sjis::IsDigit(rest[end]) || rest[end] == '.' || rest[end] == 'e' || rest[end] == 'E')) {
    whole = false;
    return ReadCellNumber(rest);
  }
  whole = true;
  return {run, static_cast<double>(run), end};
}

// The first byte from `i` on that the scan must look at, taking eight bytes
// at a time while the text holds them; `i` is a character start, and every
// byte passed over is a one-byte character that means nothing to the scan.
std::size_t SkipPlainBytes(std::string_view text, std::size_t i) {
  while (text.size() - i >= byte_words::kWordBytes) {
    const std::uint64_t stops = byte_words::ScanStops(byte_words::LoadWord(text.data() + i));
    if (stops != 0) return i + static_cast<std::size_t>(byte_words::FirstMarked(stops));
    i += byte_words::kWordBytes;
  }
  return i;
}

// What the walk over the test cells finds. The raw total is a float that adds
// each cell's value in turn; while every value so far is a whole number and
// the sum stays below 2^24, every such float addition is exact, so the sum is
// kept as an integer (no chain of conversions) and becomes the float later.
struct TCellTally {
  static constexpr long long kExactFloatLimit = 1LL << 24;

  void Add(const TCellNumber& number, bool whole) {
    if (exactWhole && whole && wholeSum + number.digitRun < kExactFloatLimit) {
      wholeSum += number.digitRun;
      return;
    }
    if (exactWhole) {
      total = static_cast<float>(wholeSum);
      exactWhole = false;
    }
    // Single-precision accumulation, as a float total adds each value.
    total = ToFloat(total + number.value);
  }
  float Total() const { return exactWhole ? static_cast<float>(wholeSum) : total; }

  long long wholeSum = 0;
  bool exactWhole = true;
  float total = 0.0f;
  bool lacksScore = false;
  bool exceedsFullMark = false;
};

// What a row holds besides its test cells' numbers.
struct TRowMarks {
  bool hasDigit = false;
  bool hasEndKeyword = false;
};

// Walks from `i` to the end of its cell (a TAB, an LF when `stopAtLf`, or the
// text's end), one character at a time where a byte matters and in bulk over
// the rest.
std::size_t WalkCell(std::string_view text, std::size_t i, bool stopAtLf, TRowMarks& marks) {
  const std::size_t n = text.size();
  while (i < n) {
    const TByteClass byteClass = kByteClasses[static_cast<unsigned char>(text[i])];
    if (byteClass == kPlain) {
      // Two plain bytes start a run worth taking a word at a time; a lone
      // one, such as the CR before an LF, is not.
      ++i;
      if (i < n && kByteClasses[static_cast<unsigned char>(text[i])] == kPlain) {
        i = SkipPlainBytes(text, i + 1);
      }
      continue;
    }
    // The usual double-byte character; a lead byte at the very end stands alone.
    if (byteClass == kLead) {
      i = std::min(i + 2, n);
      continue;
    }
    if (byteClass == kTab || (byteClass == kLineFeed && stopAtLf)) break;
    if (byteClass == kDigit) {
      marks.hasDigit = true;
    } else if (byteClass == kLeadOfEnd) {
      if (!marks.hasEndKeyword) {
        marks.hasEndKeyword =
            text.substr(i, core_texts::kEndKeyword.size()) == core_texts::kEndKeyword;
      }
      if (i + 1 < n) ++i;  // its second byte
    } else if (byteClass == kLetterE) {
      marks.hasEndKeyword = marks.hasEndKeyword || IsLatinEndAt(text, i);
    }
    ++i;
  }
  return i;
}

// The usual run of test cells, each a whole number of up to four digits and
// its TAB: read in a tight loop, with the same sum TCellTally::Add keeps. At
// most kColumnLimit such cells fit in a row, and from a sum below
// kShortSumStart they cannot reach the exact limit, so no cell needs the
// check. Steps `i` and `column` past the cells taken; stops, with nothing
// done, at any other cell.
constexpr std::size_t kShortDigits = 4;
constexpr long long kShortSumStart = TCellTally::kExactFloatLimit - kColumnLimit * 9999LL;

void TakeShortScores(std::string_view text, std::size_t& i, int& column, bool checkScores,
                     const int* testColumn, const int* columnFullMark, TCellTally& tally) {
  if (!tally.exactWhole || tally.wholeSum >= kShortSumStart) return;
  const std::size_t n = text.size();
  if (n <= kShortDigits) return;
  // Below this the digits and the byte after them lie within the text.
  const std::size_t atLimit = n - kShortDigits;
  std::size_t at = i;
  int c = column;
  long long sum = tally.wholeSum;
  bool exceeds = false;
  while (c < kColumnLimit && testColumn[c] == 1 && at < atLimit) {
    const char* cell = text.data() + at;
    std::size_t length = 0;
    int run = 0;
    for (unsigned digit = 0;
         length < kShortDigits && (digit = static_cast<unsigned char>(cell[length]) - 0x30u) <= 9;
         ++length) {
      run = run * 10 + static_cast<int>(digit);
    }
    if (length == 0 || cell[length] != '\t') break;
    sum += run;
    exceeds |= run > columnFullMark[c];
    at += length + 1;
    ++c;
  }
  i = at;
  column = c;
  tally.wholeSum = sum;
  if (checkScores && exceeds) tally.exceedsFullMark = true;
}

// Reads the number that starts a test cell at `i` into the tally; returns
// where the number ends.
std::size_t ReadTestCell(std::string_view text, std::size_t i, bool checkScores, int fullMark,
                         TCellTally& tally) {
  bool whole = false;
  TCellNumber number = ReadScore(text.substr(i), whole);
  tally.Add(number, whole);
  if (checkScores && number.digitRun > fullMark) tally.exceedsFullMark = true;
  return i + number.length;
}

// An end keyword anywhere makes the row the end. A row whose first cell
// starts with a digit or is empty is a student's, evaluated unless a test
// lacks its score; any other row is a class separator when it holds no digit
// at all, and an unevaluated row when it does.
int KindOfRow(char first, const TRowMarks& marks, const TCellTally& tally) {
  if (marks.hasEndKeyword) return kEndRow;
  const bool startsWithScore =
      sjis::IsDigit(first) || first == '\t' || first == '\r' || first == '\n';
  if (!startsWithScore && !marks.hasDigit) return kClassSeparatorRow;
  if (!startsWithScore || tally.lacksScore) return kUnevaluatedRow;
  return kEvaluatedRow;
}

}  // namespace

TRowScan ScanRow(std::string_view text, std::size_t start, bool stopAtLf, bool checkScores,
                 const int* testColumn, const int* columnFullMark) {
  TCellTally tally;
  TRowMarks marks;
  const std::size_t n = text.size();
  std::size_t i = start;
  for (int column = 0;; ++column) {
    // `i` starts cell `column`. A test cell's number is read where it starts;
    // its digits are the row's digits, and no keyword can begin inside it.
    const int firstColumn = column;
    TakeShortScores(text, i, column, checkScores, testColumn, columnFullMark, tally);
    if (column != firstColumn) marks.hasDigit = true;
    if (column < kColumnLimit && testColumn[column] == 1) {
      if (i < n && sjis::IsDigit(text[i])) {
        i = ReadTestCell(text, i, checkScores, columnFullMark[column], tally);
        marks.hasDigit = true;
        // Most scores end right at their TAB.
        if (i < n && text[i] == '\t') {
          ++i;
          continue;
        }
      } else {
        tally.lacksScore = true;
      }
    }
    i = WalkCell(text, i, stopAtLf, marks);
    if (i == n || text[i] != '\t') break;
    ++i;
  }

  TRowScan scan;
  scan.end = i;
  scan.exceedsFullMark = tally.exceedsFullMark;
  scan.row.kind = KindOfRow(i > start ? text[start] : '\0', marks, tally);
  if (scan.row.kind != kClassSeparatorRow && scan.row.kind != kEndRow)
    scan.row.rawTotal = tally.Total();
  return scan;
}
