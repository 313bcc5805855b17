// A program window's move that the window manager has not confirmed yet.
// Windows moves a window at once. Qt takes the new place at once too, but
// under a window manager it then reports the old place (with the new size)
// until the manager has moved the frame, and only then the new place again.
// Until that confirmation the requested place counts, so that what is
// centred on the window right after a move lands on its new place.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <optional>

namespace win {

class TPendingMove {
 public:
  // A move to `to` from `now` was asked for.
  void Expect(QPoint to, QPoint now);
  // Qt reports the window at `now`: the requested place reported again after
  // another one confirms the move.
  void Report(QPoint now);
  bool Pending() const;
  // The window's place: the requested one while the move is pending.
  QPoint Where(QPoint now) const { return Pending() ? *to_ : now; }

 private:
  // A window manager that puts the window elsewhere never reports the
  // requested place; after this long the reported place counts again.
  static constexpr int kPatienceMs = 1000;
  std::optional<QPoint> to_;
  bool otherReported_ = false;
  QElapsedTimer since_;
};

}  // namespace win
