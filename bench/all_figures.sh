#!/usr/bin/env bash
# Every performance figure side by side: start-up, memory and processor time
# against the bare window (startup_bench.sh), the sheet cycle against the
# plain pass (sheet_bench), one full standard-view paint and one drag move
# (graph_bench). All of it runs pinned to two cores, N times over, and one
# table gives each figure's median and spread over the runs.
# Usage: bench/all_figures.sh [--runs N] [--rounds R] [--cores LIST]
#                             [--compare OTHER_DAZEZED] BUILD_DIR
#   --runs N     how many times everything is measured (default 5)
#   --rounds R   alternating start-up rounds in each run (default 12)
#   --cores LIST the two cores to pin to, as taskset takes them (default 0,1)
#   --compare P  another build of the program takes its start-up turns too
# BUILD_DIR is a Release build configured with -DDAZEZED_BENCH=ON.
set -euo pipefail

runs=5 rounds=12 cores=0,1 compare=()
while [[ $# -gt 1 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --compare) compare=(--compare "$(realpath "$2")"); shift 2 ;;
    *) break ;;
  esac
done
usage="usage: all_figures.sh [--runs N] [--rounds R] [--cores LIST] [--compare P] BUILD_DIR"
build=$(realpath "${1:?$usage}")
"$(dirname "$(realpath "$0")")/release_build.sh" "$build"
here=$(dirname "$(realpath "$0")")
for file in "$build/bench/sheet_bench" "$build/bench/graph_bench"; do
  [[ -x $file ]] || { echo "missing $file (build with -DDAZEZED_BENCH=ON)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pinned() { taskset -c "$cores" "$@"; }
aggregates=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)

# A benchmark's median in the unit asked for, from Google Benchmark's table.
median_of() {
  awk -v name="$1_median" -v want="$2" '$1 == name {
      scale["ns"] = 1e-3; scale["us"] = 1; scale["ms"] = 1e3; scale["s"] = 1e6
      factor["us"] = 1; factor["ms"] = 1e-3
      printf "%.3f\n", $2 * scale[$3] * factor[want] }'
}

record() { echo "$2" >>"$work/$1"; }

for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  startup=$(pinned "$here/startup_bench.sh" --runs "$rounds" "${compare[@]}" "$build")
  program=$(awk '$1 == "program"' <<<"$startup")
  floor=$(awk '$1 == "floor"' <<<"$startup")
  record startup_ratio "$(awk '{ print $(NF - 2) }' <<<"$program")"
  record processor_ratio "$(awk '{ print $(NF - 1) }' <<<"$program")"
  record memory_ratio "$(awk '{ print $NF }' <<<"$program")"
  record program_ms "$(awk '{ print $2 }' <<<"$program")"
  record floor_ms "$(awk '{ print $2 }' <<<"$floor")"
  if [[ ${#compare[@]} -gt 0 ]]; then
    compared=$(awk '$1 == "compared" && $2 != "-"' <<<"$startup")
    record compared_startup_ratio "$(awk '{ print $(NF - 2) }' <<<"$compared")"
    record compared_processor_ratio "$(awk '{ print $(NF - 1) }' <<<"$compared")"
    record compared_memory_ratio "$(awk '{ print $NF }' <<<"$compared")"
    record compared_ms "$(awk '{ print $2 }' <<<"$compared")"
  fi

  sheet=$(pinned "$build/bench/sheet_bench" "${aggregates[@]}" 2>/dev/null)
  record sheet_in_turns "$(sed -n 's/^cycle \/ plain pass, in turns: \([0-9.]*\).*/\1/p' <<<"$sheet")"
  record sheet_one_after_other \
    "$(sed -n 's/^cycle \/ plain pass, one after the other: \([0-9.]*\).*/\1/p' <<<"$sheet")"

  graph=$(QT_QPA_PLATFORM=offscreen pinned "$build/bench/graph_bench" "${aggregates[@]}" 2>/dev/null)
  record paint_ms "$(median_of BM_PaintStandardView ms <<<"$graph")"
  record drag_us "$(median_of BM_DragMove us <<<"$graph")"
done

# Median and extremes of one figure's runs.
summary() {
  sort -n "$work/$1" | awk '{ v[NR] = $1 } END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%8.2f   %8.2f to %8.2f", m, v[1], v[NR] }'
}

echo "$runs runs pinned to cores $cores; $rounds start-up rounds a run; medians of 5 repetitions"
printf '%-52s %8s   %20s   %s\n' "figure" "median" "spread over the runs" "aim"
row() { printf '%-52s %s   %s\n' "$1" "$(summary "$2")" "$3"; }
row "start-up to first paint / bare window" startup_ratio "<= 1.3"
row "  program's first paint, ms" program_ms ""
row "  bare window's first paint, ms" floor_ms ""
row "processor time of the start / bare window" processor_ratio ""
row "peak memory at first paint / bare window" memory_ratio "<= 1.3"
if [[ ${#compare[@]} -gt 0 ]]; then
  row "compared build: start-up / bare window" compared_startup_ratio ""
  row "  compared build's first paint, ms" compared_ms ""
  row "compared build: processor time / bare window" compared_processor_ratio ""
  row "compared build: peak memory / bare window" compared_memory_ratio ""
fi
row "sheet cycle / plain pass, in turns" sheet_in_turns "<= 8"
row "sheet cycle / plain pass, one after the other" sheet_one_after_other ""
row "full standard-view paint, W = 1200, ms" paint_ms "<= 1.67"
row "one drag move, us" drag_us "<= 170"
