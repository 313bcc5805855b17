#!/usr/bin/env bash
# Dragging a boundary on a real X display (Xvfb) with xdotool: the pointer
# grabs the line of boundary 5, moves 40 pixels to the right and lets go; the
# evaluations copied afterwards (read with xclip) carry the new bound, the
# raw total under the pointer at the drop.
# Usage: drag_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3
source "$(dirname "$0")/x11_session.sh"

bounds_line() { grep $'\t階級値\t' | tr -d '\r'; }
bound_changed() { [[ "$(xclip -selection clipboard -o 2>/dev/null | bounds_line)" != "$before" ]]; }

xclip -selection clipboard -i <"$sheet"
"$work/prog/dazezed" >"$work/run.log" 2>&1 &
answer_the_name_dialog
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
