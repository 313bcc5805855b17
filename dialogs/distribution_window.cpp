#include "dialogs/distribution_window.h"

#include <algorithm>
#include <utility>

#include "core/level_scale.h"
#include "core/numbers.h"
#include "dialogs/distribution_lines.h"
#include "distribution_texts.h"
#include "platform/api/menu.h"
#include "platform/api/system_metrics.h"
#include "platform/api/window_icon.h"
#include "resources/command_ids.h"

namespace {

constexpr int kFontHeight = 14;
constexpr unsigned long kStyle =
    win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::WS_SYSMENU;
// The outer size around the text: width W + 20, height (n + 6) rows + 10.
constexpr int kExtraWidth = 20;
constexpr int kExtraRows = 6;
constexpr int kExtraHeight = 10;
// How far the measured width keeps the window from the screen's right edge.
constexpr int kRightMargin = 70;

// Offsets within the rows: a level's text at (5, row top + 5), its band
// from row top + 6 to the next row's top + 4, the summary at (15, + 15).
constexpr int kTextOffset = 5;
constexpr int kBandTop = 6;
constexpr int kBandBottom = 4;
constexpr int kBandLeft = 50;
constexpr int kBandRightInset = 30;
// The bar's full length is the band's, W − 80.
constexpr int kBarSpan = 80;
constexpr int kSummaryOffset = 15;
// The line between the levels and the summary: n rows + 10 down, to W + 10.
constexpr int kSeparatorOffset = 10;

constexpr win::TColor kEvaluationsColor{0, 0, 255};
constexpr win::TColor kRawTotalsColor{0, 128, 0};
constexpr win::TColor kLackingColor{128, 0, 0};
constexpr win::TColor kFeedbackColor{255, 0, 0};

constexpr std::array<win::TColor, 10> kBarColors{{{255, 95, 95},
                                                  {255, 127, 127},
                                                  {255, 159, 127},
                                                  {255, 191, 127},
                                                  {255, 223, 127},
                                                  {255, 255, 127},
                                                  {223, 255, 127},
                                                  {191, 255, 127},
                                                  {159, 255, 127},
                                                  {127, 255, 127}}};
constexpr std::array<win::TColor, 10> kBandColors{{{255, 215, 223},
                                                   {255, 223, 223},
                                                   {255, 231, 223},
                                                   {255, 239, 223},
                                                   {255, 247, 223},
                                                   {255, 255, 223},
                                                   {247, 255, 223},
                                                   {239, 255, 223},
                                                   {231, 255, 223},
                                                   {223, 255, 223}}};

}  // namespace

int ColorEntry(int level, int levelCount) { return 10 / levelCount * level - 1; }

const win::TResponseTable TNoksSubWin::responseTable{
    &win::TWindow::responseTable,
    {
        win::OnMessage(subwin::kBoundaryDragged, &TNoksSubWin::EvBoundaryDragged),
        win::OnWindowPosChanged(&TNoksSubWin::EvWindowPosChanged),
        win::OnMouse(win::WM_RBUTTONDOWN, &TNoksSubWin::EvRButtonDown),
        win::OnCommand(cmd::kCloseDistribution, &TNoksSubWin::CmClose),
    }};

TNoksSubWin::TNoksSubWin(win::TWindow* parent, std::string_view caption,
                         const TDistributionStart& start)
    : TWindow(parent, caption),
      levelCount(EffectiveLevels(start.levelCount)),
      x(start.x),
      y(start.y),
      textWidth(start.textWidth),
      lineHeight(start.lineHeight),
      rawTotalSum(start.rawTotalSum),
      font(distribution_texts::kFaceGothic, kFontHeight, 0, 0, 0, win::FW_NORMAL, false, false,
           false, win::DEFAULT_CHARSET),
      barColors(kBarColors),
      bandColors(kBandColors) {
  CopyLevels(start.upperBound, start.headcount);
  for (int i = 1; i <= levelCount; ++i) evaluatedCount += static_cast<float>(counts[i]);
  lackingCount = counts[0] - start.classCount;
  Attr.style = kStyle;
  Attr.x = x;
  Attr.y = y;
  Attr.w = OuterWidth();
  Attr.h = OuterHeight();
}

TNoksSubWin::~TNoksSubWin() = default;

void TNoksSubWin::CopyLevels(const int upperBound[], const int headcount[]) {
  std::copy(upperBound, upperBound + levelCount + 1, this->upperBound);
  std::copy(headcount, headcount + levelCount + 1, counts);
}

int TNoksSubWin::OuterWidth() const { return textWidth + kExtraWidth; }

int TNoksSubWin::OuterHeight() const {
  return (levelCount + kExtraRows) * lineHeight + kExtraHeight;
}

// The remembered metrics place the window before it can measure; it moves
// only when the font measures otherwise (a first run, another font).
void TNoksSubWin::SetupWindow() {
  TWindow::SetupWindow();
  win::SetWindowIcon(*this, "IDI_ICON_3");
  win::TSize measured;
  {
    win::TClientDC dc(*this);
    dc.SelectObject(font);
    measured = dc.GetTextExtent(distribution_texts::kTemplateLine);
  }
  if (measured.cx == textWidth && measured.cy == lineHeight) return;
  textWidth = measured.cx;
  lineHeight = measured.cy;
  const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN, GetHandle());
  if (screenWidth - kRightMargin - textWidth < x) x = screenWidth - kRightMargin - textWidth;
  SetWindowPos(
      nullptr, x, y, OuterWidth(), OuterHeight(),
      win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOREDRAW | win::SWP_NOOWNERZORDER);
}

bool TNoksSubWin::CanClose() {
  if (GetParent()) GetParent()->SendMessage(subwin::kClosing, 0, 0);
  return true;
}

// Before its first paint the main window may put out its own; the graph
// is what a teacher looks at first.
void TNoksSubWin::Paint(win::TDC& dc, bool, win::TRect&) {
  if (!std::exchange(painted_, true) && GetParent()) {
    GetParent()->SendMessage(subwin::kFirstPaint, 0, 0);
  }
  dc.SelectObject(font);
  dc.SetBkMode(win::TRANSPARENT);
  for (int level = levelCount; level >= 1; --level) PaintLevel(dc, level);
  const int separatorY = levelCount * lineHeight + kSeparatorOffset;
  dc.MoveTo(0, separatorY);
  dc.LineTo(textWidth + kSeparatorOffset, separatorY);
  PaintSummary(dc);
  FocusMainWindow();
}

void TNoksSubWin::PaintLevel(win::TDC& dc, int level) {
  const int row = levelCount - level;
  const int entry = ColorEntry(level, levelCount);
  const int top = row * lineHeight + kBandTop;
  const int bottom = (row + 1) * lineHeight + kBandBottom;
  dc.FillRect(win::TRect(kBandLeft, top, textWidth - kBandRightInset, bottom), bandColors[entry]);
  if (counts[level] > 0 && evaluatedCount > 0.0f) {
    // The product is whole; the share is taken in floating point and cut.
    const int barRight =
        TruncToInt(static_cast<float>((textWidth - kBarSpan) * counts[level]) / evaluatedCount +
                   double{kBandLeft});
    dc.FillRect(win::TRect(kBandLeft, top, barRight, bottom), barColors[entry]);
  }
  dc.TextOut(kTextOffset, row * lineHeight + kTextOffset, LevelLine(level, upperBound, counts));
}

void TNoksSubWin::PaintSummary(win::TDC& dc) {
  const TSummaryLines lines =
      SummaryLines(counts, levelCount, evaluatedCount, rawTotalSum, lackingCount);
  const int firstY = levelCount * lineHeight + kSummaryOffset;
  dc.SetTextColor(kEvaluationsColor);
  dc.TextOut(kSummaryOffset, firstY, lines.evaluations);
  dc.SetTextColor(kRawTotalsColor);
  dc.TextOut(kSummaryOffset, firstY + lineHeight, lines.rawTotals);
  dc.SetTextColor(kLackingColor);
  dc.TextOut(kSummaryOffset, firstY + 2 * lineHeight, lines.lacking);
}

// Drawn at once over the old lines, on an opaque background so that the
// trailing ideographic spaces wipe what a longer old line left.
win::LRESULT TNoksSubWin::EvBoundaryDragged(win::WPARAM boundary, win::LPARAM) {
  if (boundary < 1 || boundary >= static_cast<win::WPARAM>(levelCount) || !IsWindow()) return 0;
  const int i = static_cast<int>(boundary);
  const TFeedbackLines lines = FeedbackLines(i, upperBound);
  win::TClientDC dc(*this);
  dc.SelectObject(font);
  dc.SetTextColor(kFeedbackColor);
  dc.SetBkMode(win::OPAQUE);
  dc.TextOut(kTextOffset, (levelCount - i) * lineHeight + kTextOffset, lines.below);
  dc.TextOut(kTextOffset, (levelCount - i - 1) * lineHeight + kTextOffset, lines.above);
  return 0;
}

void TNoksSubWin::EvWindowPosChanged(const win::WINDOWPOS& position) {
  x = position.x;
  y = position.y;
  if (GetParent()) {
    GetParent()->PostMessage(subwin::kMoved, static_cast<win::WPARAM>(x),
                             static_cast<win::LPARAM>(y));
  }
  FocusMainWindow();
}

void TNoksSubWin::EvRButtonDown(unsigned, const win::TPoint& point) {
  win::TPopupMenu menu;
  menu.AppendMenu(win::MF_STRING, cmd::kCloseDistribution, distribution_texts::kCloseItem);
  win::TPoint screen = point;
  ClientToScreen(screen);
  menu.TrackPopupMenu(win::TPM_RIGHTBUTTON, screen, 0, GetHandle());
}

void TNoksSubWin::CmClose() { CloseWindow(0); }

// The layer has no SetFocus for a top-level window; a placement that
// neither moves, sizes nor reorders activates the main window, which gives
// it the keyboard focus as SetFocus would. A main window disabled by a modal
// box takes no focus, so the box keeps it.
void TNoksSubWin::FocusMainWindow() {
  win::TWindow* main = GetParent();
  if (!main || !main->IsWindow() || !main->IsWindowEnabled()) return;
  main->SetWindowPos(nullptr, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER);
}
