#!/usr/bin/env bash
# Dragging a boundary on a real X display (Xvfb) with xdotool: the pointer
# grabs the line of boundary 5, moves 40 pixels to the right and lets go; the
# distribution window shows the tentative bound in red while the button is
# held, and the evaluations copied afterwards (read with xclip) carry the new
# bound, the raw total under the pointer at the drop.
# Usage: drag_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3
for tool in import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/x11_session.sh"

bounds_line() { grep $'\t階級値\t' | tr -d '\r'; }
# Pixels of the distribution window in the red of its drag feedback lines.
red_pixels() {
  import -window "$sub_window" png:- 2>/dev/null | convert png:- txt:- | grep -c '#FF0000' || true
}
feedback_shown() { (($(red_pixels) > 0)); }
feedback_gone() { (($(red_pixels) == 0)); }
bound_changed() { [[ "$(xclip -selection clipboard -o 2>/dev/null | bounds_line)" != "$before" ]]; }

start_program "$sheet"
# The first start's help window opens over the graph: put it away.
wait_for xdotool search --onlyvisible --name 'ノクサ入門'
xdotool windowunmap --sync "$(xdotool search --onlyvisible --name 'ノクサ入門' | head -n 1)"

sub_window=$(xdotool search --onlyvisible --name '段階評価モード' | head -n 1)
[[ -n "$sub_window" && "$(red_pixels)" == 0 ]] || {
  echo "the distribution window is missing or shows feedback before any drag" >&2
  exit 1
}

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

# One motion from the grab to the drop: --sync waits until the pointer is
# there, and the red feedback shows the program has taken the motion before
# the button goes up. The press puts the pointer on the row 59 pixels above
# the client bottom and confines it there; a move made before that warp
# would be undone by it. The confinement is taken through the active window.
warped_y=$((Y + 19 + 434 - 59))
pointer_warped() { [[ "$(xdotool getmouselocation | sed -n 's/.*y:\([0-9]*\).*/\1/p')" == "$warped_y" ]]; }
xdotool windowfocus --sync "$window"
xdotool mousemove --sync $((X + grab_x)) "$row" mousedown 1
wait_for pointer_warped
xdotool mousemove --sync $((X + drop_x)) "$row"
wait_for feedback_shown
xdotool mouseup 1
xdotool windowfocus --sync "$window"
xdotool key ctrl+c
wait_for bound_changed
after=$(xclip -selection clipboard -o | bounds_line)
[[ "$(cut -f8 <<<"$after")" == "$dropped" ]] || {
  echo "boundary 5: expected $dropped after the drop, got: $after" >&2
  exit 1
}
# The drop gives the window its new counts, drawn without the feedback.
wait_for feedback_gone
echo "drag session passed"
