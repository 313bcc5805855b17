/*
 * Turns the state the last import left in the data into a reply.
 */
#include "app/sheet_outcome.h"

#include "core/instance_requests.h"
#include "platform/host/encoding.h"

win::TInstanceReply SheetOutcome(const TNoksData& data) {
  if (data.dataPresent) return {kSheetTaken, data.importStatus};
  return {kSheetRefused, data.importStatus, win::Cp932ToUtf8(ImportStatusMessage(data))};
}
