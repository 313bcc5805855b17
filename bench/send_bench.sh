#!/usr/bin/env bash
# `dazezed-sheet send SHEET` against a bare second start of the program (which
# finds the running one, hands over and ends), on Xvfb, pinned to two cores,
# in turns. Warm: the program runs already. Cold: no program runs, and send
# starts it (which is then ended before the next turn). Each run gives the
# median of its turns of each kind; the table gives the ratios' median and
# spread over the runs.
# Usage: bench/send_bench.sh [--runs N] [--turns T] [--cores LIST] BUILD_DIR
# BUILD_DIR is a Release build configured with -DDAZEZED_BENCH=ON.
set -euo pipefail

runs=5 turns=9 cores=0,1
while [[ $# -gt 1 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --turns) turns=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:?usage: send_bench.sh [--runs N] [--turns T] [--cores LIST] BUILD_DIR}")
here=$(dirname "$(realpath "$0")")
"$here/release_build.sh" "$build"
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
prog=$work/prog
cleanup() {
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$prog" "$work"/{home,config,data,cache,state,runtime}
chmod 700 "$work"/runtime
for file in dazezed dazezed-clipboard-keeper dazezed-sheet dazezed-sheet-desktop dazezed.HLP; do
  cp -r "$build/bin/$file" "$prog/"
done
title=$(printf 'ノクサ for Win32 Version 3.11a' | iconv -f UTF-8 -t CP932)
settings_lines=("$title" 0 0 640 734 50 240 13 0 Sensei 10 24 38 24 7
  5 9 15 19 19 15 9 5 2 2 null 0 calc.exe 9 2 '' 1)
printf '%s\r\n' "${settings_lines[@]}" >"$prog/dazezed.INI"
sheet=$here/../samples/second_term_two_classes.txt
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS GDK_SCALE QT_FONT_DPI

exec {display_fd}<> <(:)
taskset -c "$cores" Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -noreset -nolisten tcp \
  >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" number
export DISPLAY=":$number"

pinned() { taskset -c "$cores" "$@"; }
# Microseconds of one run of the command (pinned itself); a failed run ends
# the benchmark.
took() {
  local start
  start=$(date +%s%N)
  "$@" >/dev/null 2>"$work/last.err" || { echo "failed: $* $(cat "$work/last.err")" >&2; exit 1; }
  echo $((($(date +%s%N) - start) / 1000))
}
running() { pgrep -x -f "$prog/dazezed" || true; }
await() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || { echo "timed out: $*" >&2; exit 1; }
    sleep 0.05
  done
}
has_window() { xdotool search --onlyvisible --name 'ノクサ for Win32' >/dev/null 2>&1; }
ended() { [[ -z $(running) ]]; }
start_program() {
  (cd "$prog" && pinned "$prog/dazezed" >/dev/null 2>&1 &)
  await has_window
  program_pid=$(running)
}
end_program() {
  kill "$program_pid"
  await ended
  program_pid=
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
spread() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.2f-%.2f", lo, hi }'; }

send() { (cd "$prog" && pinned "$prog/dazezed-sheet" send "$sheet"); }
second_start() { (cd "$prog" && pinned "$prog/dazezed"); }
# One untimed round, so that every timed one finds the files cached. The
# sheet is on the clipboard from the start, so that every import succeeds.
xclip -selection clipboard -i <"$sheet"
start_program
second_start
send
end_program
for ((run = 1; run <= runs; ++run)); do
  rm -f "$work"/*.us
  for ((turn = 0; turn < turns; ++turn)); do
    took send >>"$work/cold.us"
    program_pid=$(running)
    took second_start >>"$work/floor.us"
    took send >>"$work/warm.us"
    took second_start >>"$work/floor.us"
    end_program
  done
  floor=$(median <"$work/floor.us") warm=$(median <"$work/warm.us") cold=$(median <"$work/cold.us")
  awk -v f="$floor" -v w="$warm" 'BEGIN { print w / f }' >>"$work/warm.ratio"
  awk -v f="$floor" -v c="$cold" 'BEGIN { print c / f }' >>"$work/cold.ratio"
  echo "run $run: second start $((floor / 1000)) ms, warm send $((warm / 1000)) ms," \
    "cold send $((cold / 1000)) ms"
done
printf 'send / bare second start: warm %.2f (runs %s), cold %.2f (runs %s)\n' \
  "$(median <"$work/warm.ratio")" "$(spread <"$work/warm.ratio")" \
  "$(median <"$work/cold.ratio")" "$(spread <"$work/cold.ratio")"
