#!/usr/bin/env bash
# Memory over a day of pastes: one running program under Xvfb takes N sheets
# from the clipboard with Ctrl+V, two sheets in turn so that every paste is a
# new clipboard, and the resident memory (VmRSS) is read after round 50 and
# after round N. A paste has ended when the distribution window it opens
# again has a new window id. Prints "rss_at_50_kib rss_at_n_kib growth_kib".
# Usage: bench/paste_memory.sh [--rounds N] [--program DAZEZED] [--verbose] BUILD_DIR
# BUILD_DIR is a Release build configured with -DDAZEZED_BENCH=ON; --program
# drives another build of the program with its tools.
set -euo pipefail

rounds=2000 verbose=
while [[ $# -gt 1 ]]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --program) program=$(realpath "$2"); shift 2 ;;
    --verbose) verbose=1; shift ;;
    *) break ;;
  esac
done
build=$(realpath "${1:?usage: paste_memory.sh [--rounds N] [--program DAZEZED] [--verbose] BUILD_DIR}")
"$(dirname "$(realpath "$0")")/release_build.sh" "$build"
((rounds >= 50)) || { echo "at least 50 rounds" >&2; exit 1; }
source "$(dirname "$(realpath "$0")")/program_on_xvfb.sh"
rss_kib() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$program_pid/status"; }

start_program
for ((round = 1; round <= rounds; ++round)); do
  paste_round "$round" xdotool key ctrl+v
  ((round == 50)) && at50=$(rss_kib)
  [[ -n $verbose ]] && ((round % 100 == 0)) && echo "round $round: $(rss_kib) KiB" >&2
done
at_n=$(rss_kib)
echo "$at50 $at_n $((at_n - at50))"
