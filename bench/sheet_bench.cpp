// The whole cycle the program runs on a pasted sheet (import, evaluation,
// result text) next to the least any reader of the sheet must do: one pass
// that counts its TABs and LFs, each on its own and the two in turns. Both
// are warmed up alike before anything is timed. The console output ends with
// their ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/noks_data.h"
#include "platform/base/windows_types.h"
#include "platform/ports/memory_clipboard.h"
#include "platform/ports/memory_file_writer.h"
#include "platform/ports/message_box.h"
#include "synthetic_sheet.h"

namespace {

const std::string& Sheet() {
  static const std::string sheet = BuildSyntheticSheet(TSheetShape());
  return sheet;
}

// The sheet on a clipboard, as the desktop's holds it before a paste; the
// import only reads it.
win::TMemoryClipboard& SheetClipboard() {
  static win::TMemoryClipboard clipboard(Sheet());
  return clipboard;
}

// One import of the sheet, its evaluation and its result text; false when
// the sheet was refused.
bool RunCycle() {
  win::TOkMessageBox messages;
  win::TMemoryFileWriter files;
  TNoksData data(SheetClipboard(), messages, files);
  SetDefaultLevelSet(data);
  data.ImportScoreSheet();
  if (!data.dataPresent) return false;
  std::string result = data.BuildResultText();
  benchmark::DoNotOptimize(result.data());
  return true;
}

void CountTabsAndLineFeeds(const std::string& sheet) {
  std::size_t tabs = 0, lineFeeds = 0;
  for (char c : sheet) {
    tabs += c == '\t';
    lineFeeds += c == '\n';
  }
  benchmark::DoNotOptimize(tabs);
  benchmark::DoNotOptimize(lineFeeds);
}

void BM_ImportEvaluateResultText(benchmark::State& state) {
  const std::string& sheet = Sheet();
  SheetClipboard();
  for (auto _ : state) {
    if (!RunCycle()) state.SkipWithError("the synthetic sheet was refused");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sheet.size()));
}

void BM_CountTabsAndLineFeeds(benchmark::State& state) {
  const std::string& sheet = Sheet();
  for (auto _ : state) CountTabsAndLineFeeds(sheet);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sheet.size()));
}

using TClock = std::chrono::steady_clock;

template <typename TWork>
double SecondsOf(TWork work) {
  const TClock::time_point start = TClock::now();
  work();
  return std::chrono::duration<double>(TClock::now() - start).count();
}

// The two in turns, each timed on its own, so that both run on a processor in
// the same state whatever the machine's load and clock do meanwhile. The
// iteration's time is the cycle's; the counters give the pass's and the ratio.
void BM_CycleAndPlainPassInTurns(benchmark::State& state) {
  const std::string& sheet = Sheet();
  SheetClipboard();
  double cycleSeconds = 0.0, passSeconds = 0.0;
  for (auto _ : state) {
    bool read = false;
    const double cycle = SecondsOf([&] { read = RunCycle(); });
    if (!read) state.SkipWithError("the synthetic sheet was refused");
    passSeconds += SecondsOf([&] { CountTabsAndLineFeeds(sheet); });
    cycleSeconds += cycle;
    state.SetIterationTime(cycle);
  }
  state.counters["pass_us"] = passSeconds / static_cast<double>(state.iterations()) * 1e6;
  state.counters["ratio"] = passSeconds > 0.0 ? cycleSeconds / passSeconds : 0.0;
}

// Before anything is timed both run in turns for a while, so that neither
// meets a cold processor, cache or heap the other did not.
void WarmUp() {
  const TClock::time_point until = TClock::now() + std::chrono::milliseconds(300);
  while (TClock::now() < until) {
    RunCycle();
    CountTabsAndLineFeeds(Sheet());
  }
}

BENCHMARK(BM_ImportEvaluateResultText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountTabsAndLineFeeds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CycleAndPlainPassInTurns)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Console output plus, at the end, the cycle's time as a multiple of the
// pass's: from the two benchmarks run one after the other, and from the run in
// turns.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a saved run reads cleanly.
  TRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions the median stands for the benchmark, so that one
      // repetition the machine disturbed does not move it; otherwise the run.
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        secondsPerIteration_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (auto ratio = run.counters.find("ratio"); ratio != run.counters.end())
          ratioInTurns_ = ratio->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << std::fixed << std::setprecision(1) << "sheet: " << Sheet().size() << " bytes\n";
    auto cycle = secondsPerIteration_.find("BM_ImportEvaluateResultText");
    auto pass = secondsPerIteration_.find("BM_CountTabsAndLineFeeds");
    if (cycle != secondsPerIteration_.end() && pass != secondsPerIteration_.end())
      out << "cycle / plain pass, one after the other: " << cycle->second / pass->second << '\n';
    if (ratioInTurns_ > 0.0)
      out << "cycle / plain pass, in turns: " << ratioInTurns_ << " (aim: at most 8)\n";
  }

 private:
  std::map<std::string, double> secondsPerIteration_;
  double ratioInTurns_ = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  WarmUp();
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
