#!/usr/bin/env bash
# Dragging a boundary on a real X display (Xvfb) with xdotool: the pointer
# grabs the line of boundary 5, moves 40 pixels to the right and lets go; the
# evaluations copied afterwards (read with xclip) carry the new bound, the
# raw total under the pointer at the drop.
# Usage: drag_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cleanup() {
  pkill -P $$ 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  pkill -f "$work/prog/dazezed-clipboard-keeper" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/prog" "$work/home" "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$program_folder"/dazezed "$program_folder"/dazezed-clipboard-keeper \
  "$program_folder"/dazezed.HLP "$work/prog/"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" number
export DISPLAY=":$number"

wait_for() {
  for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "timed out waiting for: $*" >&2
  return 1
}
bounds_line() { grep $'\t階級値\t' | tr -d '\r'; }
bound_changed() { [[ "$(xclip -selection clipboard -o 2>/dev/null | bounds_line)" != "$before" ]]; }

xclip -selection clipboard -i <"$sheet"
"$work/prog/dazezed" >"$work/run.log" 2>&1 &
wait_for xdotool search --onlyvisible --class dazezed
xdotool type --delay 20 'Sensei'
xdotool key Return
wait_for xdotool search --onlyvisible --name 'ノクサ for Win32'
window=$(xdotool search --onlyvisible --name 'ノクサ for Win32' | head -n 1)
# The first start's help window opens over the graph: put it away.
wait_for xdotool search --onlyvisible --name 'ノクサ入門'
xdotool windowunmap --sync "$(xdotool search --onlyvisible --name 'ノクサ入門' | head -n 1)"

# The proposal the program made, as the companion computes it: the bounds of
# levels 10 down to 1 on the "階級値" line.
before=$("$sheet_tool" evaluate "$sheet" | bounds_line)
full_mark=$(cut -f3 <<<"$before")
bound5=$(cut -f8 <<<"$before")

# The first start's window is 1280 − 100 = 1180 wide; its client area is
# 1172 × 434 under the 19-pixel menu strip of the window's widget.
eval "$(xdotool getwindowgeometry --shell "$window")"
width=1180
read -r grab_x drop_x dropped < <(awk -v w="$width" -v f="$full_mark" -v b="$bound5" 'BEGIN {
  s = (w - 20) / f; x = int(b * s + 10); d = x + 40
  print x, d, int(f / (w - 20) * (d - 9)) }')
row=$((Y + 19 + 434 - 50))

xdotool mousemove --sync $((X + grab_x)) "$row" mousedown 1
xdotool mousemove $((X + drop_x)) "$row"
xdotool mousemove --sync $((X + drop_x)) "$row" mouseup 1
xdotool windowfocus --sync "$window"
xdotool key ctrl+c
wait_for bound_changed
after=$(xclip -selection clipboard -o | bounds_line)
[[ "$(cut -f8 <<<"$after")" == "$dropped" ]] || {
  echo "boundary 5: expected $dropped after the drop, got: $after" >&2
  exit 1
}
echo "drag session passed"
