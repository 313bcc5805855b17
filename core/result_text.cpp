// The result text: evaluations aligned line for line with the imported sheet,
// per-class summaries appended to the lines, and the closing totals.
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "core/level_scale.h"
#include "core/noks_data.h"
#include "core/numbers.h"
#include "core_texts.h"
#include "platform/base/windows_types.h"

namespace {

constexpr std::string_view kScaleLines[kScaleCount] = {core_texts::kResultScaleLine5,
                                                       core_texts::kResultScaleLine10};

// Working values of the class being written.
struct TClassTally {
  int perLevel[kLevelSlots] = {};  // entry 0: unevaluated rows
  int evaluated = 0;
  float evaluationSum = 0.0f;
};

// "\r\n%d\t%d": an evaluated row's raw total and level, the hottest line,
// formatted in place and appended at once.
void AppendEvaluatedRow(std::string& out, int total, int level) {
  constexpr std::size_t kIntChars = 11;  // "-2147483648"
  char line[2 * kIntChars + 3] = {'\r', '\n'};
  char* end = std::to_chars(line + 2, line + 2 + kIntChars, total).ptr;
  *end++ = '\t';
  end = std::to_chars(end, std::end(line), level).ptr;
  out.append(line, end);
}

void AppendInt(std::string& out, int value) {
  out += '\t';
  AppendDecimal(out, value);
}

void AppendClassSummary(std::string& out, const TClassTally& tally, int levels) {
  for (int k = levels; k >= 0; --k) AppendInt(out, tally.perLevel[k]);
  AppendInt(out, TruncToInt(tally.evaluationSum));
  out += '\t';
  // A class of unevaluated students only has no average; the teacher sees a
  // dash rather than a meaningless figure.
  out += tally.evaluated == 0
             ? std::string(core_texts::kResultNoAverage)
             : FormatOneDecimal(tally.evaluationSum / static_cast<float>(tally.evaluated));
}

}  // namespace

std::string TNoksData::BuildResultText() const {
  const int levels = Levels();
  std::string out;
  out.reserve(static_cast<std::size_t>(rowCount) * 12 + 512);
  for (int i = 0; i < titleLineCount; ++i) out += "\r\n";
  out += core_texts::kOwnTextHeader;
  out += FormatInts(kScaleLines[ScaleRow(levels)], {TruncToInt(fullMark), levels});
  TClassTally tally;
  for (int i = 0; i < rowCount; ++i) {
    switch (rowKind[i]) {
      case kEvaluatedRow: {
        int level = LevelOf(rawTotal[i], kEvaluatedRow);
        AppendEvaluatedRow(out, TruncToInt(rawTotal[i]), level);
        ++tally.perLevel[level];
        ++tally.evaluated;
        tally.evaluationSum += static_cast<float>(level);
        break;
      }
      case kUnevaluatedRow:
        out += FormatInts(core_texts::kResultUnevaluatedRow, {TruncToInt(rawTotal[i])});
        ++tally.perLevel[0];
        break;
      case kClassSeparatorRow:
        if (i > 0) {
          AppendClassSummary(out, tally, levels);
          tally = TClassTally();
        }
        out += core_texts::kResultSeparatorRow;
        break;
    }
  }
  AppendClassSummary(out, tally, levels);
  out += "\r\n";

  out += core_texts::kResultBoundsHead;
  for (int k = levels; k >= 1; --k) AppendInt(out, upperBound[k]);
  out += "\r\n";

  out += core_texts::kResultHeadcountHead;
  for (int k = levels; k >= 1; --k) AppendInt(out, headcount[k]);
  AppendInt(out, rowCount - TruncToInt(evaluatedCount) - classCount);
  float evaluationSum = 0.0f;
  for (int k = 1; k <= levels; ++k) evaluationSum += static_cast<float>(k * headcount[k]);
  AppendInt(out, TruncToInt(evaluationSum));
  out += '\t';
  out += FormatOneDecimal(evaluationSum / evaluatedCount);
  out += "\r\n";
  return out;
}

void TNoksData::CopyResultText() {
  if (!dataPresent) return;
  transferState = 0;
  const std::string text = BuildResultText();
  win::TClipboard clipboard(clipboard_);
  // A clipboard that opened but would not take the text is the same failure
  // for the teacher as one that would not open: it must not pass silently.
  if (!clipboard.EmptyClipboard() || !clipboard.SetClipboardData(win::CF_TEXT, text)) {
    throw win::TXClipboard();
  }
}
