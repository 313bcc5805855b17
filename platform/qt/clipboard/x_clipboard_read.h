// Reading the text of the X display's CLIPBOARD from another program, as one
// exchange with its owner (its targets, then the text in the best of them)
// on a connection of its own, so that an owner that does not answer costs no
// more than the silence allowed, whatever Qt's own clipboard would wait.
#pragma once

#include <QByteArray>
#include <chrono>

#include "x_selection_transfer.h"

namespace win {

// The longest the owner may stay silent before the read counts as a
// clipboard that cannot be opened, and the longest a whole read may take
// (a hundred megabytes take about a second).
inline constexpr TSelectionLimits kClipboardReadLimits{std::chrono::milliseconds{1000},
                                                       std::chrono::milliseconds{30000}};

struct TXClipboardRead {
  enum class TOutcome {
    kText,    // `utf8` holds the text
    kNoText,  // no owner, or one that offers no text
    kFailed,  // the owner did not answer in time, or the display failed
  };
  TOutcome outcome = TOutcome::kFailed;
  QByteArray utf8;
};

// Asks for the text itself only when `withText`; otherwise only whether the
// owner offers one.
TXClipboardRead ReadXClipboard(bool withText, TSelectionLimits limits = kClipboardReadLimits);

// Whether any client owns the CLIPBOARD now, asked of the display, never of
// the owner, on Qt's own connection.
bool XClipboardHasOwner();

}  // namespace win
