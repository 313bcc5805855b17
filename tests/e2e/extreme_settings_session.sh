#!/usr/bin/env bash
# Starts from settings files with extreme window values on a real X display
# (Xvfb): for each value the program shows its graph window mapped with its
# caption on the screen, and answers a second start, which ends with exit
# code 0, within a bounded time.
# Usage: extreme_settings_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet=$3
source "$(dirname "$0")/x11_session.sh"

screen_width=1280 screen_height=1024 caption_height=19
settings=$work/prog/dazezed.INI
title=$(printf 'ノクサ for Win32 Version 3.11a' | iconv -f UTF-8 -t CP932)

# A normal settings file of a 1024 × 768 screen with line $1 replaced by $2.
write_settings() {
  local lines=("$title" 50 238 924 734 50 240 13 0 Sensei 10 24 38 24 7
    5 9 15 19 19 15 9 5 2 2 null 0 calc.exe 9 2 '' 1)
  lines[$1 - 1]=$2
  printf '%s\r\n' "${lines[@]}" >"$settings"
}

main_window() { xdotool search --onlyvisible --pid "$program_pid" --name 'ノクサ for Win32' | head -n 1; }

caption_on_the_screen() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "  window at $X,$Y, $WIDTH x $HEIGHT"
  ((X < screen_width && X + WIDTH > 0 && Y < screen_height && Y + caption_height > 0))
}

xclip -selection clipboard -i <"$sheet"
cases=("4 1e30" "4 inf" "4 99999999999999999999" "4 10000000" "4 0" "4 -500" "4 nan"
  "4 abc" "2 100000" "2 -2147483648" "3 99999999999" "3 -5000" "7 2147483647" "8 2147483647")
for case in "${cases[@]}"; do
  read -r line value <<<"$case"
  echo "line $line = $value"
  write_settings "$line" "$value"
  "$work/prog/dazezed" >"$work/run.log" 2>&1 &
  program_pid=$!
  wait_for main_window
  caption_on_the_screen "$(main_window)"
  timeout 20 "$work/prog/dazezed"
  kill "$program_pid"
  wait "$program_pid" || true
done
echo "extreme settings session passed"
