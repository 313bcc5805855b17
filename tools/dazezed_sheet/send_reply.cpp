/*
 * Turns the running program's reply into an exit code. `wParam` selects the outcome; `result` and
 * `payload` are read only for a refused sheet, as its import status and message. Every outcome
 * except a taken sheet also writes its reason to `err`.
 */
#include "tools/dazezed_sheet/send_reply.h"

#include "core/instance_requests.h"
#include "tools/dazezed_sheet/exit_codes.h"
#include "tools/dazezed_sheet/refusal_line.h"

int ReportSendReply(const std::optional<win::TInstanceReply>& reply, std::ostream& err) {
  if (!reply) {
    err << "dazezed-sheet: the running program did not answer\n";
    return kExitUsage;
  }
  switch (reply->wParam) {
    case kSheetTaken:
      return kExitOk;
    case kSheetRefused:
      err << RefusalLine(static_cast<int>(reply->result), reply->payload) << '\n';
      return kExitImportRefused;
    case kSheetNotRead:
      err << "dazezed-sheet: the program did not read the sheet: the level boundaries changed "
             "by dragging were not saved (the save was cancelled or failed)\n";
      return kExitImportRefused;
    case kClipboardNotRead:
      err << "dazezed-sheet: the program could not read the clipboard: it could not be opened, "
             "or the program that holds it did not answer in time\n";
      return kExitImportRefused;
    // An unknown code says nothing about the sheet, so it exits as a missing answer does, not as a
    // refused import.
    default:
      err << "dazezed-sheet: the running program gave an answer this command does not know ("
          << reply->wParam << ")\n";
      return kExitUsage;
  }
}
