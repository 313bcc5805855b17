#!/usr/bin/env bash
# Start-up against the floor: times the program and a bare Qt Widgets window
# (bench/bare_window) from exec to their first paint under Xvfb, taking turns,
# each start in fresh HOME, XDG and program folders (the program with a
# settings file, so no first run and no running instance), and prints the
# medians, the spread, the peak memories (VmHWM at the first paint) and the
# ratios to the floor. With --compare, a second build of the program takes
# its turn too, to measure a change. With --sheet, that sheet is on the
# clipboard at every start and the program is timed to the first paint of its
# main window, the graph, whatever window paints before it.
# Usage: bench/startup_bench.sh [--runs N] [--compare OTHER_DAZEZED] [--sheet FILE] BUILD_DIR
# BUILD_DIR is configured with -DDAZEZED_BENCH=ON and built.
set -euo pipefail

runs=15 compare= sheet= wanted=()
while [[ $# -gt 1 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --compare) compare=$2; shift 2 ;;
    --sheet) sheet=$(realpath "$2") wanted=(-w 'ノクサ'); shift 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:?usage: startup_bench.sh [--runs N] [--compare OTHER_DAZEZED] [--sheet FILE] BUILD_DIR}")
"$(dirname "$(realpath "$0")")/release_build.sh" "$build"
timer=$build/bench/first_paint_timer
names=(floor program)
binaries=("$build/bench/bare_window" "$build/bin/dazezed")
if [[ -n $compare ]]; then
  names+=(compared)
  binaries+=("$(realpath "$compare")")
fi
for file in "$timer" "${binaries[@]}"; do
  [[ -x $file ]] || { echo "missing $file (build with -DDAZEZED_BENCH=ON)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
[[ -z $sheet ]] || command -v xclip >/dev/null || { echo "xclip is not installed" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes its display number once it accepts clients.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" number
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER

title=$(printf 'ノクサ for Win32 Version 3.11a' | iconv -f UTF-8 -t CP932)
settings_lines=("$title" 0 0 640 734 50 240 13 0 Sensei 10 24 38 24 7
  5 9 15 19 19 15 9 5 2 2 null 0 calc.exe 9 2 '' 1)

# Times contender $1 once in fresh folders; appends "ms KiB" to its results.
time_start() {
  local name=${names[$1]} binary=${binaries[$1]}
  local run=$work/run prog=$work/run/prog
  mkdir -p "$run"/{home,config,data,cache,state,runtime} "$prog"
  chmod 700 "$run"/*
  cp "$binary" "$prog/"
  [[ -d $(dirname "$binary")/dazezed.HLP ]] && cp -r "$(dirname "$binary")/dazezed.HLP" "$prog/"
  printf '%s\r\n' "${settings_lines[@]}" >"$prog/$(basename "$binary").INI"
  [[ -z $sheet ]] || xclip -selection clipboard -i <"$sheet"
  (cd "$prog" && HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_DATA_HOME=$run/data \
    XDG_CACHE_HOME=$run/cache XDG_STATE_HOME=$run/state XDG_RUNTIME_DIR=$run/runtime \
    "$timer" "${wanted[@]}" "$prog/$(basename "$binary")") >>"$work/$name"
  rm -rf "$run"
}

# One untimed start of each, so that every timed one finds the files cached.
for i in "${!names[@]}"; do
  time_start "$i"
  : >"$work/${names[$i]}"
done
# Each round starts with the next contender, so none always goes first.
count=${#names[@]}
for ((round = 0; round < runs; round++)); do
  for ((k = 0; k < count; k++)); do time_start $(((k + round) % count)); done
done

column() { cut -d' ' -f"$2" "$work/$1"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
floor_ms=$(column floor 1 | median)
floor_kib=$(column floor 2 | median)
floor_cpu=$(column floor 3 | median)
echo "$runs starts each, taking turns; medians, and the fastest and slowest start"
printf '%-9s %11s %18s %10s %11s   %s\n' "" "first paint" "spread" "processor" "peak memory" \
  "ratios: time, processor, memory"
for name in "${names[@]}"; do
  ms=$(column "$name" 1 | median)
  low=$(column "$name" 1 | sort -n | head -n 1)
  high=$(column "$name" 1 | sort -n | tail -n 1)
  awk -v n="$name" -v ms="$ms" -v lo="$low" -v hi="$high" -v kib="$(column "$name" 2 | median)" \
    -v cpu="$(column "$name" 3 | median)" -v fms="$floor_ms" -v fkib="$floor_kib" \
    -v fcpu="$floor_cpu" 'BEGIN {
      printf "%-9s %8.1f ms %7.1f to %6.1f ms %7.1f ms %7.1f MiB   %.2f  %.2f  %.2f\n",
        n, ms, lo, hi, cpu, kib / 1024, ms / fms, cpu / fcpu, kib / fkib }'
done
# Starts of the same round ran side by side; their differences cancel the
# machine's changing load better than the medians do.
if [[ -n $compare ]]; then
  paired() { paste -d' ' <(column compared "$1") <(column program "$1") | awk '{ print $1 - $2 }' | median; }
  printf 'compared - program, median of the rounds: %.1f ms first paint, %.1f ms processor\n' \
    "$(paired 1)" "$(paired 3)"
fi
