#include "app/sheet_outcome.h"

#include "platform/encoding.h"
#include "platform/instance_requests.h"

win::TInstanceReply SheetOutcome(const TNoksData& data) {
  if (data.dataPresent) return {win::kSheetTaken, data.importStatus};
  return {win::kSheetRefused, data.importStatus, win::Cp932ToUtf8(ImportStatusMessage(data))};
}
