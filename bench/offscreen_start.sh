#!/usr/bin/env bash
# Starts the program without a display (it draws its window offscreen, saves
# its picture and ends) from a program folder of its own with a prepared
# settings file, RUNS times, and prints the median and spread of the wall
# time from start to end, the median processor time (user and system; less
# at the mercy of a busy machine), the median peak memory, and the shared
# libraries the start loaded, Qt's print support and CUPS among them.
# Usage: bench/offscreen_start.sh PROGRAM_FOLDER [RUNS]
set -euo pipefail

program_folder=$1 runs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program_folder/dazezed" "$work/prog/"
[[ ! -e $program_folder/dazezed-printing.so ]] || cp "$program_folder/dazezed-printing.so" "$work/prog/"
title=$(printf 'ノクサ for Win32 Version 3.11a' | iconv -f UTF-8 -t CP932)
lines=("$title" 50 238 924 734 50 240 13 0 Sensei 10 24 38 24 7
  5 9 15 19 19 15 9 5 2 2 null 0 calc.exe 9 2 '' 1)
printf '%s\r\n' "${lines[@]}" >"$work/prog/dazezed.INI"

start() {
  (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" "$@" 2>/dev/null)
}
start "$work/prog/dazezed"  # fills the file cache
for _ in $(seq "$runs"); do
  begin=$EPOCHREALTIME
  start /usr/bin/time -f '%M %U %S' -o "$work/usage" "$work/prog/dazezed"
  end=$EPOCHREALTIME
  read -r rss user system <"$work/usage"
  echo "$(((${end/./} - ${begin/./}) / 1000)) $rss $(awk "BEGIN { print ($user + $system) * 1000 }")"
done >"$work/runs"
nth() { sort -n | sed -n "$1p"; }
times=$(cut -d' ' -f1 "$work/runs")
echo "start to end: median $(nth $(((runs + 1) / 2)) <<<"$times") ms," \
  "from $(nth 1 <<<"$times") to $(nth "$runs" <<<"$times") ms over $runs runs"
echo "processor time: median $(cut -d' ' -f3 "$work/runs" | nth $(((runs + 1) / 2))) ms"
echo "peak memory: median $(cut -d' ' -f2 "$work/runs" | nth $(((runs + 1) / 2))) KiB"
start env LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/ld" "$work/prog/dazezed"
cat "$work"/ld.* | grep -o 'calling init: .*' | sort -u >"$work/libs" || true
echo "shared libraries loaded: $(wc -l <"$work/libs")," \
  "of them Qt Print Support or CUPS: $(grep -c 'PrintSupport\|libcups' "$work/libs" || true)"
