// One whole standard-view paint of the graph of a full year group at
// windowWidth 1200, into an offscreen 1200 × 480 bitmap: the work the main
// window does on every paint, since no image of the graph is kept.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

#include "core/noks_data.h"
#include "dialogs/distribution_lines.h"
#include "dialogs/distribution_window.h"
#include "platform/api/application.h"
#include "platform/api/dc.h"
#include "platform/api/frame_window.h"
#include "platform/base/windows_types.h"
#include "platform/ports/memory_clipboard.h"
#include "platform/ports/memory_file_writer.h"
#include "platform/ports/message_box.h"
#include "synthetic_sheet.h"
#include "view/graph_geometry.h"
#include "view/graph_painter.h"

namespace {

// The largest sheet the import takes: 1000 rows, the class row and 999
// students.
TSheetShape FullYearGroup() {
  TSheetShape shape;
  shape.classes = 1;
  shape.studentsPerClass = 999;
  return shape;
}

constexpr float kWindowWidth = 1200.0f;
constexpr int kClientBottom = 480 - 19 - 19 - 4 - 4;  // caption, menu bar, frames

// The sheet imported with the default level set, and a 1200 × 480 offscreen
// surface to paint its graph into.
struct TYearGroupGraph {
  TYearGroupGraph() {
    SetDefaultLevelSet(data);
    data.ImportScoreSheet();
    dc.SelectObject(bitmap);
    dc.SetBkMode(win::TRANSPARENT);
  }
  TGraphPaintInput PaintInput() const {
    return {data, kWindowWidth, data.fullMark, kClientBottom, TGraphView::Standard,
            "",   "notice",     std::nullopt};
  }

  win::TOkMessageBox messages;
  win::TMemoryClipboard clipboard{BuildSyntheticSheet(FullYearGroup())};
  win::TMemoryFileWriter files;
  TNoksData data{clipboard, messages, files};
  win::TBitmap bitmap{static_cast<int>(kWindowWidth), 480};
  win::TMemoryDC dc;
  std::array<int, kBoundaryXSlots> boundaryX{};
};

void BM_PaintStandardView(benchmark::State& state) {
  TYearGroupGraph graph;
  if (!graph.data.dataPresent) {
    state.SkipWithError("the synthetic sheet was refused");
    return;
  }
  const TGraphPaintInput input = graph.PaintInput();
  for (auto _ : state) {
    std::string caption = TGraphPainter(input).Paint(graph.dc, graph.boundaryX);
    benchmark::DoNotOptimize(caption.data());
    benchmark::DoNotOptimize(graph.boundaryX.data());
  }
  state.counters["students"] = graph.data.evaluatedCount;
}

BENCHMARK(BM_PaintStandardView)->Unit(benchmark::kMicrosecond);

// One move of a drag off the lines: the hit test, the raw total under the
// pointer, and the distribution window's two feedback lines (sent here rather
// than posted, so that their drawing is inside the measurement).
void BM_DragMove(benchmark::State& state) {
  TYearGroupGraph graph;
  if (!graph.data.dataPresent) {
    state.SkipWithError("the synthetic sheet was refused");
    return;
  }
  const TNoksData& data = graph.data;
  const std::array<int, kBoundaryXSlots>& boundaryX = graph.boundaryX;
  TGraphPainter(graph.PaintInput()).Paint(graph.dc, graph.boundaryX);

  win::TFrameWindow owner(nullptr, "owner");
  owner.Create();
  TDistributionStart start{data.upperBound, data.headcount, data.levelCount, data.rawTotalSum,
                           data.classCount};
  start.x = 700;
  start.y = 50;
  start.textWidth = 240;
  start.lineHeight = 13;
  TNoksSubWin subWin(&owner, DistributionCaption(data.levelCount, data.fullMark), start);
  subWin.Create();
  const TGraphGeometry geometry(kWindowWidth, data.fullMark);
  const TDrawnBoundaries drawn{boundaryX, data.levelCount, kClientBottom, true};
  const int dragged = 5;
  int x = boundaryX[dragged] + 8;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HitBoundary(geometry, drawn, x, kClientBottom - 59));
    subWin.upperBound[dragged] = geometry.RawTotalAt(x);
    subWin.SendMessage(subwin::kBoundaryDragged, dragged, 0);
    x = x == boundaryX[dragged] + 8 ? boundaryX[dragged] + 9 : boundaryX[dragged] + 8;
  }
}

BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts and bitmaps need the host application; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  win::TApplication application("graph_bench", argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
