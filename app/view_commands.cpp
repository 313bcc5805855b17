// The view switch between the standard and the print-image view, and the
// one-second refresh of the print-image view's stamp line.
#include <ctime>

#include "app/noks_win.h"
#include "app/stamp_text.h"
#include "platform/base/geometry.h"

namespace {

constexpr unsigned kStampTimer = 0;
constexpr unsigned kStampPeriodMs = 1000;

}  // namespace

void TNoksWin::CmView() {
  if (printImage) {
    printImage = false;
    KillTimer(kStampTimer);
  } else {
    printImage = true;
    SetTimer(kStampTimer, kStampPeriodMs);
  }
  Invalidate(true);
}

// Only the stamp's strip is repainted, not the graph.
win::LRESULT TNoksWin::EvTimer(win::WPARAM id, win::LPARAM) {
  if (id != kStampTimer || !printImage) return 0;
  const std::tm now = start_.localTime ? start_.localTime() : LocalTimeNow();
  if (std::optional<std::string> stamp = FormatStampText(era, now, userName)) stampText = *stamp;
  InvalidateRect(StampStrip(), true);
  return 0;
}

win::TRect TNoksWin::StampStrip() const { return {4, 4, static_cast<int>(windowWidth), 20}; }

void TNoksWin::StopStampTimer() {
  if (printImage) KillTimer(kStampTimer);
}
