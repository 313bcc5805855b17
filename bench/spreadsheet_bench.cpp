// `dazezed-sheet evaluate` on one score sheet of 40 students and 10 tests,
// given as TSV, as an .xlsx workbook and as an .ods spreadsheet (made in
// memory, each cell a plain number or string). The console output ends with
// each file's median time as a multiple of the TSV's. With
// `--write-inputs FOLDER` it writes the three files there instead, for
// spreadsheet_command_bench.sh to time the command itself on them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dazezed_sheet/evaluate_command.h"
#include "zip_fixture.h"

namespace {

constexpr int kStudents = 40;
constexpr int kTests = 10;
// Has to divide kStudents evenly, because SheetRows gives each class kStudents / kClasses
// students: 40 / 2 = 20.
constexpr int kClasses = 2;
constexpr int kFullMark = 50;  // 10 × 50 = 500, under the 620 limit

// The sheet's rows, each a list of cells: numbers as numbers.
struct TBenchCell {
  std::string text;
  // Chooses between a numeric and a text cell in Xlsx and Ods; Tsv ignores it.
  bool number;
};
using TBenchRows = std::vector<std::vector<TBenchCell>>;

// The rows are the title, the test names, the full marks, then for each class its own row and 20
// students, and an end row: 3 + 2 × 21 + 1 = 46. The repeat count at the end of Ods depends on
// that total. Nothing here is random, so every run measures the same sheet.
TBenchRows SheetRows() {
  TBenchRows rows = {{{"二学期　成績", false}}, {}, {}};
  for (int test = 1; test <= kTests; ++test) {
    rows[1].push_back({"テスト" + std::to_string(test), false});
    rows[2].push_back({std::to_string(kFullMark), true});
  }
  // Lands at index 10, the column where each student row puts the name after its ten scores.
  rows[1].push_back({"無効", false});
  for (int group = 0; group < kClasses; ++group) {
    rows.push_back({{group == 0 ? "１年Ａ組" : "１年Ｂ組", false}});
    for (int student = 0; student < kStudents / kClasses; ++student) {
      std::vector<TBenchCell> row;
      for (int test = 0; test < kTests; ++test) {
        // Stays within 0 to kFullMark: group 1, student 3, test 2 gives (21 + 26 + 5) % 51 = 1.
        row.push_back(
            {std::to_string((student * 7 + test * 13 + group * 5) % (kFullMark + 1)), true});
      }
      row.push_back({"生徒" + std::to_string(group * 100 + student), false});
      rows.push_back(row);
    }
  }
  rows.push_back({{"終了", false}});
  return rows;
}

std::string Tsv(const TBenchRows& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i].text;
    text += '\n';
  }
  return text;
}

// Cell text goes into the markup unescaped here and in Ods, so it must hold no & or <.
std::string Xlsx(const TBenchRows& rows) {
  std::string data;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    data += "<row r=\"" + std::to_string(r + 1) + "\">";
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // Rows count from 1 and the column is a single letter, enough for 26 columns. The widest
      // rows have 11 cells, so rows[1][10] becomes K2.
      const std::string place = std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1);
      data += rows[r][c].number ? "<c r=\"" + place + "\"><v>" + rows[r][c].text + "</v></c>"
                                : "<c r=\"" + place + "\" t=\"inlineStr\"><is><t>" +
                                      rows[r][c].text + "</t></is></c>";
    }
    data += "</row>";
  }
  return XlsxOf({{"成績", data}});
}

std::string Ods(const TBenchRows& rows) {
  std::string table;
  for (const auto& row : rows) {
    table += "<table:table-row>";
    for (const TBenchCell& cell : row) {
      table += cell.number
                   ? "<table:table-cell office:value-type=\"float\" office:value=\"" + cell.text +
                         "\"><text:p>" + cell.text + "</text:p></table:table-cell>"
                   : "<table:table-cell office:value-type=\"string\"><text:p>" + cell.text +
                         "</text:p></table:table-cell>";
    }
    // Stands for the empty cells after the data: a row of 11 cells reaches 11 + 1013 = 1024
    // columns.
    table += "<table:table-cell table:number-columns-repeated=\"1013\"/></table:table-row>";
  }
  // Fills the table up below the data: 46 + 1048530 = 1048576 rows. If SheetRows makes a different
  // number of rows, this count has to change with it. A reader that spelled out every repeat would
  // handle about a billion cells.
  table +=
      "<table:table-row table:number-rows-repeated=\"1048530\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>";
  return OdsOf({{"成績", table}});
}

// Built on the first call and kept, so references into it stay valid. The keys are also the file
// extensions WriteInputs uses.
const std::map<std::string, std::string>& Inputs() {
  static const std::map<std::string, std::string> inputs = [] {
    const TBenchRows rows = SheetRows();
    return std::map<std::string, std::string>{
        {"tsv", Tsv(rows)}, {"xlsx", Xlsx(rows)}, {"ods", Ods(rows)}};
  }();
  return inputs;
}

// Fetches the input before the loop, so that making the files is not timed. A format that is no
// key of Inputs makes at() throw.
void BM_Evaluate(benchmark::State& state, const char* format) {
  const std::string& input = Inputs().at(format);
  for (auto _ : state) {
    // Reading uses a stream up, so each iteration needs a new one; copying the input into it
    // counts towards the measured time.
    std::istringstream in(input);
    std::ostringstream out, err;
    if (RunEvaluate({"-"}, in, out, err) != 0) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str().data());
  }
  state.counters["file_bytes"] = static_cast<double>(input.size());
}

// With nine repetitions the median is the fifth time in order. ReportRuns needs the repetitions,
// since a single run yields no median.
BENCHMARK_CAPTURE(BM_Evaluate, tsv, "tsv")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Evaluate, xlsx, "xlsx")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Evaluate, ods, "ods")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Console output plus, at the end, each spreadsheet file's median as a
// multiple of the TSV's.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  TRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.aggregate_name != "median") continue;
      // BM_Evaluate/xlsx becomes xlsx, the key Finalize looks up. The times are kept in the run's
      // own unit, which cancels out in the ratio because all three benchmarks use microseconds.
      medians_[run.run_name.function_name.substr(run.run_name.function_name.find('/') + 1)] =
          run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    const auto tsv = medians_.find("tsv");
    // A benchmark filter can leave the TSV out, and then there is nothing to divide by.
    if (tsv == medians_.end()) return;
    out << std::fixed << std::setprecision(2);
    for (const char* format : {"xlsx", "ods"}) {
      if (auto file = medians_.find(format); file != medians_.end()) {
        out << format << " / tsv, medians: " << file->second / tsv->second << " (aim: at most 3)\n";
      }
    }
  }

 private:
  std::map<std::string, double> medians_;
};

// The folder must exist already, since opening a file does not create it. Stops at the first file
// that fails.
bool WriteInputs(const std::string& folder) {
  for (const auto& [format, bytes] : Inputs()) {
    std::ofstream file(folder + "/sheet." + format, std::ios::binary);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Checked before the benchmark library sees the arguments, which would reject this option as
  // unrecognized.
  if (argc == 3 && std::string(argv[1]) == "--write-inputs") return WriteInputs(argv[2]) ? 0 : 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
