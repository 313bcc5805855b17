#!/usr/bin/env bash
# Memory over a day of pastes: one running program under Xvfb takes N sheets
# from the clipboard with Ctrl+V, two sheets in turn so that every paste is a
# new clipboard, and the resident memory (VmRSS) is read after round 50 and
# after round N. A paste has ended when the distribution window it opens
# again has a new window id. Prints "rss_at_50_kib rss_at_n_kib growth_kib".
# Usage: bench/paste_memory.sh [--rounds N] [--verbose] BUILD_DIR
# BUILD_DIR is a Release build configured with -DDAZEZED_BENCH=ON.
set -euo pipefail

rounds=2000 verbose=
while [[ $# -gt 1 ]]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --verbose) verbose=1; shift ;;
    *) break ;;
  esac
done
build=$(realpath "${1:?usage: paste_memory.sh [--rounds N] [--verbose] BUILD_DIR}")
"$(dirname "$(realpath "$0")")/release_build.sh" "$build"
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
((rounds >= 50)) || { echo "at least 50 rounds" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" number
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER QT_SCALE_FACTOR

prog=$work/prog
mkdir -p "$work"/{home,config,data,cache,state,runtime} "$prog"
chmod 700 "$work"/runtime
cp "$build/bin/dazezed" "$prog/"
[[ -d $build/bin/dazezed.HLP ]] && cp -r "$build/bin/dazezed.HLP" "$prog/"
title=$(printf 'ノクサ for Win32 Version 3.11a' | iconv -f UTF-8 -t CP932)
settings_lines=("$title" 0 0 640 734 50 240 13 0 Sensei 10 24 38 24 7
  5 9 15 19 19 15 9 5 2 2 null 0 calc.exe 9 2 '' 1)
printf '%s\r\n' "${settings_lines[@]}" >"$prog/dazezed.INI"

# Two sheets of different shapes, so that each paste lays the windows out anew.
sheets=("$work/sheet0" "$work/sheet1")
printf '題\n国語\t数学\n50\t50\n40\t45\n30\t20\n12\t50\n' >"${sheets[0]}"
{
  printf '題\n点\n100\n'
  for ((i = 0; i < 200; ++i)); do echo $((i % 101)); done
} >"${sheets[1]}"

distribution() { xdotool search --onlyvisible --name '段階評価モード' 2>/dev/null | head -n 1; }
wait_for() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || { echo "timed out waiting for: $*" >&2; exit 1; }
    sleep 0.01
  done
}
has_window() { [[ -n $(distribution) ]]; }
window_changed() { local now; now=$(distribution); [[ -n $now && $now != "$1" ]]; }
rss_kib() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$program_pid/status"; }

xclip -selection clipboard -i <"${sheets[0]}"
(cd "$prog" && HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime \
  exec "$prog/dazezed") >"$work/run.log" 2>&1 &
program_pid=$!
wait_for has_window
main=$(xdotool search --onlyvisible --name 'ノクサ for Win32' | head -n 1)

for ((round = 1; round <= rounds; ++round)); do
  before=$(distribution)
  xclip -selection clipboard -i <"${sheets[round % 2]}"
  xdotool windowfocus --sync "$main" key ctrl+v
  wait_for window_changed "$before"
  ((round == 50)) && at50=$(rss_kib)
  [[ -n $verbose ]] && ((round % 100 == 0)) && echo "round $round: $(rss_kib) KiB" >&2
done
at_n=$(rss_kib)
echo "$at50 $at_n $((at_n - at50))"
