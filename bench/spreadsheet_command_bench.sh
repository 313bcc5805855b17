#!/usr/bin/env bash
# The spreadsheet reading figure both ways, in one command: in-process
# (spreadsheet_bench, medians of nine repetitions) and as the command a
# script runs, `dazezed-sheet evaluate FILE` started RUNS times on each of
# the same sheet's TSV, .xlsx and .ods files in turns, process start
# included; each file's median as a multiple of the TSV's.
# Usage: bench/spreadsheet_command_bench.sh [--runs N] [--core C] BUILD_DIR
# BUILD_DIR is a Release build configured with -DDAZEZED_BENCH=ON.
set -euo pipefail

runs=41 core=0
while [[ $# -gt 1 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --core) core=$2; shift 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:?usage: spreadsheet_command_bench.sh [--runs N] [--core C] BUILD_DIR}")
"$(dirname "$(realpath "$0")")/release_build.sh" "$build"
bench=$build/bench/spreadsheet_bench tool=$build/bin/dazezed-sheet
for file in "$bench" "$tool"; do
  [[ -x $file ]] || { echo "missing $file (build with -DDAZEZED_BENCH=ON)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== in-process"
taskset -c "$core" "$bench" 2>/dev/null | grep -E '_median|/ tsv'

echo "== the command, $runs runs each in turns"
"$bench" --write-inputs "$work"
formats=(tsv xlsx ods)
for ((run = 0; run < runs; ++run)); do
  for format in "${formats[@]}"; do
    start=$(date +%s%N)
    taskset -c "$core" "$tool" evaluate "$work/sheet.$format" >/dev/null
    echo $((($(date +%s%N) - start) / 1000)) >>"$work/$format.us"
  done
done
median() { sort -n "$work/$1.us" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
tsv=$(median tsv)
for format in "${formats[@]}"; do
  us=$(median "$format")
  awk -v f="$format" -v us="$us" -v tsv="$tsv" \
    'BEGIN { printf "%-4s median %7.0f us  %.2f x tsv\n", f, us, us / tsv }'
done
