#include "core_texts.h"
#include "noks_data.h"
#include "numbers.h"

std::string ImportStatusMessage(const TNoksData& data) {
  using namespace core_texts;
  switch (data.importStatus) {
    case kStatusEmpty:
      return std::string(kImportStatus1);
    case kStatusFullMarkTooHigh:
      return FormatInts(kImportStatus2, {TruncToInt(data.fullMark)});
    case kStatusTooManyRows:
      return std::string(kImportStatus3);
    case kStatusInvalidFullMark:
      return std::string(kImportStatus4);
    case kStatusScoreAboveFullMark:
      // Both taken once the offending row was counted.
      return FormatInts(kImportStatus5, {data.classCount + 1, data.rowInClass - 1});
    case kStatusOwnText:
      return std::string(kImportStatus6);
    case kStatusNoTest:
      return std::string(kImportStatus7);
    case kStatusEmptyClass:
      return FormatInts(kImportStatus8, {data.emptyClassNumber});
    default:
      return std::string(kImportStatus0);
  }
}
