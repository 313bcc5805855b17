/*
 * Picks the text for the import's last status and fills in the figures some texts carry, read from
 * the record as that import left it.
 */
#include "core/noks_data.h"
#include "core/numbers.h"
#include "core_texts.h"

std::string ImportStatusMessage(const TNoksData& data) {
  using namespace core_texts;
  switch (data.importStatus) {
    case kStatusEmpty:
      return std::string(kImportEmpty);
    case kStatusFullMarkTooHigh:
      // The full mark is a float, while the template takes whole numbers, so 620.5 would show as
      // 620.
      return FormatInts(kImportFullMarkTooHigh, {TruncToInt(data.fullMark)});
    case kStatusTooManyRows:
      return std::string(kImportTooManyRows);
    case kStatusInvalidFullMark:
      return std::string(kImportInvalidFullMark);
    case kStatusScoreAboveFullMark:
      // Both taken once the offending row was counted.
      return FormatInts(kImportScoreAboveFullMark, {data.classCount + 1, data.rowInClass - 1});
    case kStatusOwnText:
      return std::string(kImportOwnText);
    case kStatusNoTest:
      return std::string(kImportNoTest);
    case kStatusEmptyClass:
      return FormatInts(kImportEmptyClass, {data.emptyClassNumber});
    // Covers kStatusNoData, the status of a new record, and any unlisted code.
    default:
      return std::string(kImportNoData);
  }
}
