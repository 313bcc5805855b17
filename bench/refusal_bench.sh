#!/usr/bin/env bash
# A refused input's cost against reading it: 100 MB of title-like lines and no
# full-mark line, `dazezed-sheet evaluate FILE` against `cat FILE >/dev/null`,
# in turns (cat, the tool, the other tool if given), pinned to two cores.
# Prints each run's ratio of the medians of its turns, then the median and
# spread over the runs, and the tool's peak memory ÷ the input's size.
# Usage: bench/refusal_bench.sh [--runs N] [--turns T] [--cores LIST]
#                               [--compare OTHER_DAZEZED_SHEET] BUILD_DIR
# BUILD_DIR is a Release build configured with -DDAZEZED_BENCH=ON.
set -euo pipefail

runs=5 turns=9 cores=0,1 other=
while [[ $# -gt 1 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --turns) turns=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --compare) other=$(realpath "$2"); shift 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:?usage: refusal_bench.sh [--runs N] [--turns T] [--cores LIST] [--compare P] BUILD_DIR}")
tool=$build/bin/dazezed-sheet
"$(dirname "$(realpath "$0")")/release_build.sh" "$build"
[[ -x $tool ]] || { echo "missing $tool" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Title lines as a teacher's sheet starts with, none of them starting with a
# digit, repeated to about 100 MB (yes ends on the broken pipe).
input=$work/titles.txt
{ yes '第1回 期末テスト 国語 3年2組 担任 山田' || true; } | head -n 1800000 >"$input"
size=$(stat -c %s "$input")

pinned() { taskset -c "$cores" "$@"; }
# Microseconds of one run of the command, its output dropped.
took() {
  local start
  start=$(date +%s%N)
  pinned "$@" >/dev/null 2>&1 || true
  echo $((($(date +%s%N) - start) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
spread() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.2f-%.2f", lo, hi }'; }
peak_kib() { { pinned /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -1; }

names=(tool) && [[ -n $other ]] && names+=(other)
for ((run = 1; run <= runs; ++run)); do
  rm -f "$work"/*.us
  for ((turn = 0; turn < turns; ++turn)); do
    took cat "$input" >>"$work/cat.us"
    took "$tool" evaluate "$input" >>"$work/tool.us"
    [[ -z $other ]] || took "$other" evaluate "$input" >>"$work/other.us"
  done
  cat_us=$(median <"$work/cat.us")
  for name in "${names[@]}"; do
    us=$(median <"$work/$name.us")
    awk -v us="$us" -v c="$cat_us" 'BEGIN { print us / c }' >>"$work/$name.ratio"
    echo "run $run $name: $((us / 1000)) ms, cat $((cat_us / 1000)) ms, ratio $(tail -1 "$work/$name.ratio")"
  done
done
for name in "${names[@]}"; do
  program=$tool && [[ $name == other ]] && program=$other
  kib=$(peak_kib "$program" evaluate "$input")
  printf '%-5s refusal ÷ cat: median %.2f (runs %s); peak memory %d KiB = %.2f x the input\n' \
    "$name" "$(median <"$work/$name.ratio")" "$(spread <"$work/$name.ratio")" "$kib" \
    "$(awk -v k="$kib" -v s="$size" 'BEGIN { print k * 1024 / s }')"
done
