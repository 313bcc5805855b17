#!/usr/bin/env bash
# The repaint after a re-import in a real window: one running program under
# Xvfb at the device scale asked for takes N sheets with Ctrl+V, and each
# paste is timed by bench/repaint_timer to the first damage on the main
# window: from the key's arrival at the window (the whole paste) and from
# the distribution window's creation after the sheet was read (the repaint).
# Prints the medians and the spreads in ms.
# Usage: bench/repaint_bench.sh [--rounds N] [--program DAZEZED] [--scale S] BUILD_DIR
# BUILD_DIR is a Release build configured with -DDAZEZED_BENCH=ON; --program
# drives another build of the program with its tools.
set -euo pipefail

rounds=21 scale=3
while [[ $# -gt 1 ]]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --program) program=$(realpath "$2"); shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:?usage: repaint_bench.sh [--rounds N] [--program DAZEZED] [--scale S] BUILD_DIR}")
"$(dirname "$(realpath "$0")")/release_build.sh" "$build"
timer=$build/bench/repaint_timer
[[ -x $timer ]] || { echo "missing $timer (build with -DDAZEZED_BENCH=ON)" >&2; exit 1; }
# The largest window of the scale must fit on the screen.
screen_size=$((1280 * scale))x$((1024 * scale))x24
DAZEZED_SCALE=$scale
source "$(dirname "$(realpath "$0")")/program_on_xvfb.sh"

start_program
paste_round 1 xdotool key ctrl+v  # one untimed paste
for ((round = 2; round <= rounds + 1; ++round)); do
  paste_round "$round" "$timer" "$main" xdotool key ctrl+v >>"$work/times"
done
median_spread() {
  sort -n | awk '{ v[NR] = $1 } END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.2f ms (%.2f to %.2f)", m, v[1], v[NR] }'
}
echo "paste at scale $scale, key to damage: $(cut -d' ' -f1 "$work/times" | median_spread)"
echo "repaint at scale $scale, new window to damage: $(cut -d' ' -f2 "$work/times" | median_spread)"
