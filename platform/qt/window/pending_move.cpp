/*
 * Follows one requested move through the order of reported places; a new request replaces the old
 * one and restarts the timeout.
 */
#include "pending_move.h"

namespace win {

void TPendingMove::Expect(QPoint to, QPoint now) {
  if (to == now) {
    to_.reset();
    return;
  }
  to_ = to;
  otherReported_ = false;
  since_.start();
}

void TPendingMove::Report(QPoint now) {
  if (!to_) return;
  if (now != *to_) {
    // Until another place has been reported, the target is only Qt's own early echo and confirms
    // nothing.
    otherReported_ = true;
  } else if (otherReported_) {
    to_.reset();
  }
}

bool TPendingMove::Pending() const { return to_ && !since_.hasExpired(kPatienceMs); }

}  // namespace win
