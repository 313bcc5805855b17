// The distribution window: for every level, from the highest down, the range
// of raw totals it covers and its head count over a pale band with a bar of
// the level's share, then the summary of evaluations and raw totals. The
// main window creates it, refreshes its two arrays and, during a drag,
// writes the tentative bound into it and posts it 0x402.
#pragma once

#include <array>
#include <string_view>

#include "core/noks_data.h"
#include "platform/api/dc.h"
#include "platform/api/gdi_objects.h"
#include "platform/api/window.h"

// Messages between the distribution window and its main window.
namespace subwin {
inline constexpr unsigned kMoved = win::WM_USER;                // to the main window, posted: x, y
inline constexpr unsigned kFirstPaint = win::WM_USER + 1;       // to the main window, sent: 0, 0
inline constexpr unsigned kBoundaryDragged = win::WM_USER + 2;  // to this window, posted: i, 0
inline constexpr unsigned kClosing = win::WM_USER + 3;          // to the main window, sent: 0, 0
}  // namespace subwin

// What the distribution window is made from: the record's levels and totals,
// where it stands and the size of its text.
struct TDistributionStart {
  const int* upperBound = nullptr;  // entries 0..levelCount are copied
  const int* headcount = nullptr;   // entries 0..levelCount are copied
  int levelCount = 0;
  double rawTotalSum = 0.0;
  int classCount = 0;
  int x = 0, y = 0;  // the window's place on the screen
  int textWidth = 0;
  int lineHeight = 0;
};

class TNoksSubWin : public win::TWindow {
 public:
  // parent is the main window, which every report goes to; the caption is
  // DistributionCaption's.
  TNoksSubWin(win::TWindow* parent, std::string_view caption, const TDistributionStart& start);
  ~TNoksSubWin() override;

  const char* GetClassName() const override { return "TNoksSubWin"; }

  // Takes entries 0..levelCount of the record's bounds and head counts; the
  // caller then invalidates the window.
  void CopyLevels(const int upperBound[], const int headcount[]);

  // Fields, in the design's order.
  int levelCount;
  int x, y;
  int upperBound[kLevelSlots] = {};
  int counts[kLevelSlots] = {};
  int textWidth;
  int lineHeight;
  float evaluatedCount = 0.0f;
  int lackingCount = 0;
  double rawTotalSum;
  win::TFont font;
  std::array<win::TColor, 10> barColors;
  std::array<win::TColor, 10> bandColors;

  static const win::TResponseTable responseTable;

 protected:
  bool CanClose() override;
  void Paint(win::TDC& dc, bool erase, win::TRect& rect) override;
  void SetupWindow() override;
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  win::LRESULT EvBoundaryDragged(win::WPARAM boundary, win::LPARAM);
  void EvWindowPosChanged(const win::WINDOWPOS& position);
  void EvRButtonDown(unsigned keys, const win::TPoint& point);
  void CmClose();

  int OuterWidth() const;
  int OuterHeight() const;
  void PaintLevel(win::TDC& dc, int level);
  void PaintSummary(win::TDC& dc);
  void FocusMainWindow();

  bool painted_ = false;
};

// The colour entry of a level: with 10 levels level i uses entry i − 1, with
// 5 levels entries 1, 3, 5, 7, 9.
int ColorEntry(int level, int levelCount);
