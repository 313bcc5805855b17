// Reading a score sheet from the clipboard into the grade record.
#include <algorithm>
#include <memory>
#include <string>

#include "core/cells.h"
#include "core/noks_data.h"
#include "core/numbers.h"
#include "core/row_scan.h"
#include "core/shift_jis.h"
#include "core_texts.h"
#include "platform/base/windows_types.h"

namespace {

bool BeginsFullMarkLine(std::string_view line) {
  return !line.empty() && (sjis::IsDigit(line[0]) || line[0] == '\t') &&
         sjis::ContainsByteIn(line, '1', '9');
}

// A usual sheet within the row limit fits in the first part whole.
constexpr std::size_t kFirstPartBytes = std::size_t{256} << 10;

bool IsVoidHeaderCell(std::string_view cell) {
  return cell.empty() || cell == core_texts::kVoidColumn || cell == core_texts::kEvaluationColumn;
}

}  // namespace

void TNoksData::ImportScoreSheet() {
  std::unique_ptr<win::TTextSource> source;
  {
    // Reading before anything changes: when the clipboard cannot be opened,
    // or its owner does not answer, TXClipboard leaves the record as it was.
    win::TClipboard clipboard(clipboard_);
    const bool hasText = clipboard.IsClipboardFormatAvailable(win::CF_TEXT);
    if (hasText) source = clipboard.GetClipboardDataSource(win::CF_TEXT);
    ResetForImport();
    dataPresent = hasText;
    if (!hasText) importStatus = kStatusEmpty;
  }
  if (!dataPresent) return;
  win::TViewTextSource noText{std::string_view()};
  ReadSheetInParts(source ? *source : noText);
}

// The sheet is taken in parts, each doubling the text, and read from its
// start again until a reading ends before the text taken so far does: a long
// sheet is refused on its first lines without the rest ever being converted.
//
// A full-mark line begins with a digit or a TAB: a text that, by its raw
// bytes, holds no such line is refused before any of it is converted.
void TNoksData::ReadSheetInParts(win::TTextSource& source) {
  if (!source.MayHoldDigitLine()) {
    RefuseWithoutFullMark();
    return;
  }
  std::string text;
  for (;;) {
    source.AppendPart(text, std::max(text.size(), kFirstPartBytes));
    // CF_TEXT ends at its terminating zero byte.
    const std::size_t zero = text.find('\0');
    const bool goesOn = zero == std::string::npos && !source.AtEnd();
    if (ReadSheet(std::string_view(text).substr(0, zero), goesOn)) return;
    ResetForImport();
    dataPresent = 1;
  }
}

void TNoksData::ResetForImport() {
  std::fill(std::begin(histogram), std::end(histogram), 0);
  std::fill(std::begin(testColumn), std::end(testColumn), 0);
  std::fill(std::begin(columnFullMark), std::end(columnFullMark), 0);
  testCount = importStatus = rowCount = rowInClass = classCount = 0;
  evaluatedCount = fullMark = 0.0f;
  rawTotalSum = 0.0;
  transferState = 1;
  titleLineCount = -1;
  firstTitleLine.clear();
}

// False when the reading ran into the end of a text that goes on: its outcome
// is not known yet.
bool TNoksData::ReadSheet(std::string_view text, bool goesOn) {
  // The full-mark line: lines are stepped from CR to CR, two bytes past each
  // CR, so the first line can only ever be the column header line.
  std::size_t headerStart = 0, headerEnd = 0, lineStart = 0, lineEnd = 0;
  for (;;) {
    std::size_t cr = sjis::Find(text, '\r', lineStart);
    if (cr == sjis::npos || cr + 2 > text.size()) return !goesOn && RefuseWithoutFullMark();
    headerStart = lineStart;
    headerEnd = cr;
    lineStart = cr + 2;
    ++titleLineCount;
    lineEnd = sjis::Find(text, '\r', lineStart);
    if (lineEnd == sjis::npos) return !goesOn && RefuseWithoutFullMark();
    if (BeginsFullMarkLine(text.substr(lineStart, lineEnd - lineStart))) break;
  }

  firstTitleLine = titleLineCount > 0 ? std::string(text.substr(0, sjis::Find(text, '\r'))) : "";
  std::string_view header = text.substr(headerStart, headerEnd - headerStart);
  testCount = ParseHeaderLine(header);
  if (testCount < 1) importStatus = kStatusNoTest;
  if (header == core_texts::kOwnTextHeader) importStatus = kStatusOwnText;
  if (importStatus != 0) return Refuse();

  std::size_t lf = sjis::Find(text, '\n', lineEnd);
  if (lf == sjis::npos) {
    if (goesOn) return false;
    dataPresent = 0;
  } else {
    std::string_view line = text.substr(lineStart, lf - lineStart);
    TParsedRow row = ParseRow(line);
    if (row.kind != kEvaluatedRow) importStatus = kStatusInvalidFullMark;
    fullMark = row.rawTotal;
    ForEachCell(line,
                [this](int j, std::string_view cell) { columnFullMark[j] = DigitRunValue(cell); });
  }
  // Checked also when the line was not read: its full mark is then 0.
  if (!(fullMark > 0.0f)) importStatus = kStatusInvalidFullMark;
  if (fullMark > static_cast<float>(kHighestFullMark)) importStatus = kStatusFullMarkTooHigh;
  if (importStatus != 0 || lf == sjis::npos) return Refuse();
  return ReadDataRows(text, lf + 1, goesOn);
}

bool TNoksData::ReadDataRows(std::string_view text, std::size_t pos, bool goesOn) {
  for (;;) {
    TRowScan scan = ScanRow(text, pos, true, true, testColumn, columnFullMark);
    // A line cut off by the end of the part is read again in a longer one.
    if (goesOn && scan.end == text.size()) return false;
    if (!ReadDataRow(text.substr(pos, scan.end - pos), scan) || scan.end == text.size()) break;
    pos = scan.end + 1;
  }
  if (rowCount > 0 && rowKind[rowCount - 1] == kEndRow) --rowCount;
  if (rowCount > kRowLimit) importStatus = kStatusTooManyRows;
  dataPresent = evaluatedCount > 0.0f && rowCount <= kRowLimit && importStatus == 0;
  if (dataPresent) RunImportSteps();
  return true;
}

bool TNoksData::Refuse() {
  dataPresent = 0;
  return true;
}

// Without a full-mark line no line is a title line: the record is the same
// whether the lines were stepped through or the raw bytes told it at once.
bool TNoksData::RefuseWithoutFullMark() {
  titleLineCount = -1;
  return Refuse();
}

// One data line; returns whether reading goes on after it.
bool TNoksData::ReadDataRow(std::string_view line, const TRowScan& scan) {
  bool last = rowCount > kRowLimit;
  const TParsedRow& row = scan.row;
  // A score above its column's full mark, or an evaluated total that would
  // fall outside the histogram (a cell such as "1e9" whose digits pass).
  if (scan.exceedsFullMark ||
      (row.kind == kEvaluatedRow && !(row.rawTotal < static_cast<float>(kHistogramSlots)))) {
    importStatus = kStatusScoreAboveFullMark;
    dataPresent = 0;
    last = true;
  }
  rowKind[rowCount] = row.kind;
  rawTotal[rowCount] = row.rawTotal;
  if (row.kind == kClassSeparatorRow && rowCount > 0 &&
      rowKind[rowCount - 1] == kClassSeparatorRow && importStatus == 0) {
    importStatus = kStatusEmptyClass;
    emptyClassNumber = classCount;
  }
  switch (row.kind) {
    case kEvaluatedRow:
      evaluatedCount += 1.0f;
      rawTotalSum += row.rawTotal;
      break;
    case kClassSeparatorRow:
      rowInClass = 0;
      if (!line.empty()) ++classCount;
      break;
    case kEndRow:
      last = true;
      break;
  }
  if (!line.empty()) {
    ++rowInClass;
    ++rowCount;
  }
  return !last;
}

int TNoksData::ParseHeaderLine(std::string_view line) {
  int count = 0;
  ForEachCell(line, [&](int j, std::string_view cell) {
    testColumn[j] = IsVoidHeaderCell(cell) ? 0 : 1;
    count += testColumn[j];
  });
  return count;
}

TParsedRow TNoksData::ParseRow(std::string_view line) const {
  return ScanRow(line, 0, false, false, testColumn, columnFullMark).row;
}
