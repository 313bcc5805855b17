// Dragging a boundary with the mouse: the press grabs the line and confines
// the pointer to one row, each move shows the tentative value in the
// distribution window, the release drops the bound, pushes its neighbours,
// recounts and redraws the tick band. The right button opens the graph's menu.
#include "app/noks_win.h"
#include "app_texts.h"
#include "core/level_scale.h"
#include "core/numbers.h"
#include "dialogs/distribution_window.h"
#include "maker_texts.h"
#include "platform/api/cursor.h"
#include "platform/api/cursor_clip.h"
#include "platform/api/dc.h"
#include "platform/api/menu.h"
#include "platform/api/pointer.h"
#include "resources/command_ids.h"
#include "view/graph_geometry.h"
#include "view/graph_painter.h"

int TNoksWin::HitBoundaryAt(const win::TPoint& p) const {
  const TDrawnBoundaries drawn{boundaryX, data->levelCount, GetClientRect().bottom,
                               data->dataPresent != 0};
  return HitBoundary(TGraphGeometry(windowWidth, graphFullMark), drawn, p.x, p.y);
}

int TNoksWin::RawTotalAtX(int x) const {
  return TGraphGeometry(windowWidth, graphFullMark).RawTotalAt(x);
}

// The client area on the screen. Its origin comes from the window itself
// rather than from the pointer's position less the message's point: the same
// place, also when the pointer has not really moved (synthetic events).
win::TRect TNoksWin::ClientOnScreen() const {
  win::TPoint origin{0, 0};
  ClientToScreen(origin);
  const win::TRect client = GetClientRect();
  return win::TRect(origin, client.Size());
}

void TNoksWin::EvLButtonDown(unsigned, const win::TPoint& p) {
  const int levels = EffectiveLevels(data->levelCount);
  dragTopLevel = levels - 1;
  const int i = data->dataPresent ? HitBoundaryAt(p) : 0;
  if (i == 0) return;
  for (int j = 1; j <= levels; ++j) {
    if (data->upperBound[j] > data->upperBound[i]) {
      dragTopLevel = j - 1;
      break;
    }
  }
  const win::TRect r = ClientOnScreen();
  win::SetCursorPos(r.left + boundaryX[i], r.bottom - 60);
  const win::TRect row(r.left + 5, r.bottom - 59,
                       TruncToInt(static_cast<float>(r.left) + windowWidth - 8), r.bottom - 59);
  win::ClipCursor(&row);
  win::SetCursor(GetHandle(), cursorNames[dragLevel]);
  dragLevel = i;
}

void TNoksWin::EvMouseMove(unsigned, const win::TPoint& p) {
  if (!data->dataPresent) return;
  // Over a drawn line nothing is updated: the hover or drag cursor shows.
  if (HitBoundaryAt(p) != 0) {
    win::SetCursor(GetHandle(), cursorNames[dragLevel]);
    return;
  }
  if (dragLevel < 1 || dragLevel > EffectiveLevels(data->levelCount) - 1) {
    win::SetArrowCursor(GetHandle());
    return;
  }
  if (!dragMoved) {
    // The first move splits coinciding boundaries: to the right the top one.
    dragMoved = true;
    if (boundaryX[dragLevel] < p.x) dragLevel = dragTopLevel;
  }
  win::SetCursor(GetHandle(), cursorNames[dragLevel]);
  if (subWin && subWin->IsWindow()) {
    subWin->upperBound[dragLevel] = RawTotalAtX(p.x);
    subWin->PostMessage(subwin::kBoundaryDragged, static_cast<win::WPARAM>(dragLevel), 0);
  }
}

void TNoksWin::EvLButtonUp(unsigned, const win::TPoint& p) {
  dragMoved = false;
  if (dragLevel != 0 && data->dataPresent) DropBoundary(p);
  dragLevel = 0;
}

// A drag cut short (focus lost, a modal box) ends as if it had never begun:
// the distribution window gives up the tentative value it shows.
void TNoksWin::AbandonDrag() {
  const bool dragging = dragLevel != 0;
  dragLevel = 0;
  dragMoved = false;
  if (dragging && data->dataPresent) RefreshSubWin();
}

void TNoksWin::DropBoundary(const win::TPoint& p) {
  const int levels = EffectiveLevels(data->levelCount);
  dirty = true;
  clipboardChanged = true;
  const int v = RawTotalAtX(p.x);
  int* bound = data->upperBound;
  bound[dragLevel] = v;
  data->transferState = 2;
  for (int k = 0; k < dragLevel; ++k) bound[k] = std::min(bound[k], v);
  for (int k = levels - 1; k > dragLevel; --k) bound[k] = std::max(bound[k], v);
  data->CountLevels();
  if (subWin && subWin->IsWindow()) subWin->CopyLevels(data->upperBound, data->headcount);
  emptyLowLevels = data->FindEmptyLowLevels();

  const win::TRect client = GetClientRect();
  const TGraphPaintInput input{*data,
                               windowWidth,
                               graphFullMark,
                               client.bottom,
                               printImage ? TGraphView::PrintImage : TGraphView::Standard,
                               stampText,
                               maker_texts::kNoticeLine,
                               std::nullopt};
  {
    win::TClientDC dc(*this);
    TGraphPainter(input).RedrawAfterDrop(dc, client.right, boundaryX);
  }
  if (printImage) Invalidate(true);
  if (subWin && subWin->IsWindow()) subWin->Invalidate(true);
  win::ClipCursor(nullptr);
  if (cursorSet == 0) {
    const win::TRect r = ClientOnScreen();
    win::SetCursorPos(r.left + boundaryX[dragLevel], r.bottom - 50);
  }
  win::SetCursor(GetHandle(), cursorNames[0]);
}

void TNoksWin::EvRButtonDown(unsigned, const win::TPoint& p) {
  if (!data->dataPresent) return;
  using namespace app_texts;
  win::TPopupMenu popup;
  popup.AppendMenu(win::MF_STRING, cmd::kView,
                   printImage ? kPopupStandardView : kPopupPrintImageView);
  popup.AppendMenu(win::MF_STRING, cmd::kDistribution,
                   subWinShown ? kPopupCloseDistribution : kPopupOpenDistribution);
  popup.AppendMenu(win::MF_SEPARATOR);
  popup.AppendMenu(win::MF_STRING, cmd::kGraphHelp, kPopupHelp);
  win::TPoint screen = p;
  ClientToScreen(screen);
  popup.TrackPopupMenu(win::TPM_RIGHTBUTTON, screen.x, screen.y, 0, GetHandle());
}
