#!/usr/bin/env bash
# Every performance figure side by side: start-up, memory and processor time
# against the bare window, to the title screen and with a sheet on the
# clipboard to the graph (startup_bench.sh), the sheet cycle against the
# plain pass (sheet_bench), one full standard-view paint at device scales 1,
# 3 and 4 and one drag move (graph_bench), the repaint after a paste at scale
# 3 (repaint_bench.sh) and the memory over many pastes (paste_memory.sh).
# All of it runs pinned to two cores, N times over, and one table gives each
# figure's median and spread over the runs.
# Usage: bench/all_figures.sh [--runs N] [--rounds R] [--pastes P] [--cores LIST]
#                             [--compare OTHER_DAZEZED] BUILD_DIR
#   --runs N     how many times everything is measured (default 5)
#   --rounds R   alternating start-up rounds in each run (default 12)
#   --pastes P   pastes of the memory figure in each run (default 2000; 0: none)
#   --cores LIST the two cores to pin to, as taskset takes them (default 0,1)
#   --compare P  another build of the program takes its start-up turns too,
#                and its own repaint run
# BUILD_DIR is a Release build configured with -DDAZEZED_BENCH=ON.
set -euo pipefail

runs=5 rounds=12 pastes=2000 cores=0,1 compare=() other=
while [[ $# -gt 1 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --pastes) pastes=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --compare) other=$(realpath "$2") compare=(--compare "$other"); shift 2 ;;
    *) break ;;
  esac
done
usage="usage: all_figures.sh [--runs N] [--rounds R] [--pastes P] [--cores LIST] [--compare P] BUILD_DIR"
build=$(realpath "${1:?$usage}")
"$(dirname "$(realpath "$0")")/release_build.sh" "$build"
here=$(dirname "$(realpath "$0")")
for file in "$build/bench/sheet_bench" "$build/bench/graph_bench" "$build/bench/repaint_timer"; do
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

# A figure of one run; a measurement that gave nothing is left out and said.
record() {
  if [[ -n $2 ]]; then echo "$2" >>"$work/$1"; else echo "no figure for $1 in run $run" >&2; fi
}

# One start-up session; records its ratios under the prefix $1.
startup_figures() {
  local prefix=$1 startup program floor compared
  shift
  startup=$(pinned "$here/startup_bench.sh" --runs "$rounds" "${compare[@]}" "$@" "$build")
  program=$(awk '$1 == "program"' <<<"$startup")
  floor=$(awk '$1 == "floor"' <<<"$startup")
  record "${prefix}startup_ratio" "$(awk '{ print $(NF - 2) }' <<<"$program")"
  record "${prefix}processor_ratio" "$(awk '{ print $(NF - 1) }' <<<"$program")"
  record "${prefix}memory_ratio" "$(awk '{ print $NF }' <<<"$program")"
  record "${prefix}program_ms" "$(awk '{ print $2 }' <<<"$program")"
  record "${prefix}floor_ms" "$(awk '{ print $2 }' <<<"$floor")"
  if [[ ${#compare[@]} -gt 0 ]]; then
    compared=$(awk '$1 == "compared" && $2 != "-"' <<<"$startup")
    record "${prefix}compared_startup_ratio" "$(awk '{ print $(NF - 2) }' <<<"$compared")"
    record "${prefix}compared_processor_ratio" "$(awk '{ print $(NF - 1) }' <<<"$compared")"
    record "${prefix}compared_memory_ratio" "$(awk '{ print $NF }' <<<"$compared")"
    record "${prefix}compared_ms" "$(awk '{ print $2 }' <<<"$compared")"
  fi
}

# The repaint after a paste at scale 3, in ms, of the program $1.
repaint_ms() {
  pinned "$here/repaint_bench.sh" --rounds 11 --scale 3 --program "$1" "$build" 2>/dev/null |
    sed -n 's/^repaint at scale 3, new window to damage: \([0-9.]*\) ms.*/\1/p'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", a / b }'; }

for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  startup_figures ""
  startup_figures graph_ --sheet "$here/../samples/second_term_two_classes.txt"

  sheet=$(pinned "$build/bench/sheet_bench" "${aggregates[@]}" 2>/dev/null)
  record sheet_in_turns "$(sed -n 's/^cycle \/ plain pass, in turns: \([0-9.]*\).*/\1/p' <<<"$sheet")"
  record sheet_one_after_other \
    "$(sed -n 's/^cycle \/ plain pass, one after the other: \([0-9.]*\).*/\1/p' <<<"$sheet")"

  graph=$(QT_QPA_PLATFORM=offscreen pinned "$build/bench/graph_bench" "${aggregates[@]}" 2>/dev/null)
  paint=$(median_of BM_PaintStandardView ms <<<"$graph")
  record paint_ms "$paint"
  record drag_us "$(median_of BM_DragMove us <<<"$graph")"
  for scale in 3 4; do
    scaled=$(QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale pinned "$build/bench/graph_bench" \
      --benchmark_filter=BM_PaintStandardView "${aggregates[@]}" 2>/dev/null |
      median_of BM_PaintStandardView ms)
    record "paint_ms_$scale" "$scaled"
    record "paint_ratio_$scale" "$(ratio "$scaled" "$paint")"
  done

  record repaint_ms "$(repaint_ms "$build/bin/dazezed")"
  [[ -z $other ]] || record compared_repaint_ms "$(repaint_ms "$other")"
  if ((pastes > 0)); then
    record paste_growth_kib \
      "$(pinned "$here/paste_memory.sh" --rounds "$pastes" "$build" 2>/dev/null | awk '{ print $3 }')"
  fi
done

# Median and extremes of one figure's runs.
summary() {
  sort -n "$work/$1" | awk '{ v[NR] = $1 } END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%8.2f   %8.2f to %8.2f", m, v[1], v[NR] }'
}

echo "$runs runs pinned to cores $cores; $rounds start-up rounds a run; medians of 5 repetitions"
printf '%-60s %8s   %20s   %s\n' "figure" "median" "spread over the runs" "aim"
row() { [[ -s $work/$2 ]] && printf '%-60s %s   %s\n' "$1" "$(summary "$2")" "$3"; return 0; }
for start in "" graph_; do
  what="title screen"
  [[ -z $start ]] || what="graph, sheet on the clipboard"
  row "start-up to the $what / bare window" "${start}startup_ratio" "<= $([[ -z $start ]] && echo 1.08 || echo 1.15)"
  row "  program's first paint, ms" "${start}program_ms" ""
  row "  bare window's first paint, ms" "${start}floor_ms" ""
  row "  processor time of the start / bare window" "${start}processor_ratio" ""
  row "  peak memory at that paint / bare window" "${start}memory_ratio" "$([[ -z $start ]] && echo '<= 1.08')"
  if [[ ${#compare[@]} -gt 0 ]]; then
    row "  compared build: start-up / bare window" "${start}compared_startup_ratio" ""
    row "  compared build's first paint, ms" "${start}compared_ms" ""
    row "  compared build: processor time / bare window" "${start}compared_processor_ratio" ""
    row "  compared build: peak memory / bare window" "${start}compared_memory_ratio" ""
  fi
done
row "sheet cycle / plain pass, in turns" sheet_in_turns "<= 3"
row "sheet cycle / plain pass, one after the other" sheet_one_after_other ""
row "full standard-view paint, W = 1200, ms" paint_ms "<= 1.67"
row "  at device scale 3, ms" paint_ms_3 ""
row "  scale 3 / scale 1" paint_ratio_3 "<= 2.5"
row "  at device scale 4, ms" paint_ms_4 ""
row "  scale 4 / scale 1" paint_ratio_4 "<= 3"
row "one drag move, us" drag_us "<= 170"
row "repaint after a paste at scale 3, real window, ms" repaint_ms "<= 8"
row "  compared build, ms" compared_repaint_ms ""
row "memory growth from paste 50 to paste $pastes, KiB" paste_growth_kib "<= 1024"
# A refused 100 MB input against cat (refusal_bench.sh), its own runs in turns.
"$here/refusal_bench.sh" --runs "$runs" --cores "$cores" "$build" | tail -1 | sed 's/^tool  /refusal of 100 MB of title lines: /'
# dazezed-sheet send against a bare second start (send_bench.sh), its own runs.
"$here/send_bench.sh" --runs "$runs" --cores "$cores" "$build" | tail -1
