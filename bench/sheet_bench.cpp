// The whole cycle the program runs on a pasted sheet (import, evaluation,
// result text) next to the least any reader of the sheet must do: one pass
// that counts its TABs and LFs. The console output ends with their ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/noks_data.h"
#include "platform/memory_clipboard.h"
#include "platform/memory_file_writer.h"
#include "platform/message_box.h"
#include "platform/windows_types.h"
#include "synthetic_sheet.h"

namespace {

const std::string& Sheet() {
  static const std::string sheet = BuildSyntheticSheet(TSheetShape());
  return sheet;
}

class TSilentMessageBox : public win::TMessageBoxPort {
 public:
  int MessageBox(std::string_view, std::string_view, unsigned) override { return win::IDOK; }
};

void BM_ImportEvaluateResultText(benchmark::State& state) {
  const std::string& sheet = Sheet();
  TSilentMessageBox messages;
  win::TMemoryFileWriter files;
  for (auto _ : state) {
    win::TMemoryClipboard clipboard(sheet);
    TNoksData data(clipboard, messages, files);
    SetDefaultLevelSet(data);
    data.ImportScoreSheet();
    if (!data.dataPresent) state.SkipWithError("the synthetic sheet was refused");
    std::string result = data.BuildResultText();
    benchmark::DoNotOptimize(result.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sheet.size()));
}

void BM_CountTabsAndLineFeeds(benchmark::State& state) {
  const std::string& sheet = Sheet();
  for (auto _ : state) {
    std::size_t tabs = 0, lineFeeds = 0;
    for (char c : sheet) {
      tabs += c == '\t';
      lineFeeds += c == '\n';
    }
    benchmark::DoNotOptimize(tabs);
    benchmark::DoNotOptimize(lineFeeds);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sheet.size()));
}

BENCHMARK(BM_ImportEvaluateResultText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountTabsAndLineFeeds)->Unit(benchmark::kMicrosecond);

// Console output plus, at the end, the cycle's time as a multiple of the pass.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a saved run reads cleanly.
  TRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions the mean stands for the benchmark; otherwise the run.
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean") {
        secondsPerIteration_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto cycle = secondsPerIteration_.find("BM_ImportEvaluateResultText");
    auto pass = secondsPerIteration_.find("BM_CountTabsAndLineFeeds");
    if (cycle == secondsPerIteration_.end() || pass == secondsPerIteration_.end()) return;
    GetOutputStream() << std::fixed << std::setprecision(1) << "sheet: " << Sheet().size()
                      << " bytes\ncycle / plain pass: " << cycle->second / pass->second
                      << " (aim: at most 8)\n";
  }

 private:
  std::map<std::string, double> secondsPerIteration_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
