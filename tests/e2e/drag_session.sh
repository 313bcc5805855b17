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
source "$(dirname "$0")/boundary_drag.sh"

feedback_gone() { (($(red_pixels) == 0)); }

start_program "$sheet"
put_away_first_help

sub_window=$(xdotool search --onlyvisible --name '段階評価モード' | head -n 1)
[[ -n "$sub_window" && "$(red_pixels)" == 0 ]] || {
  echo "the distribution window is missing or shows feedback before any drag" >&2
  exit 1
}

# The first start's window is 1280 − 100 = 1180 wide; its client area is
# 1172 × 434 under the 19-pixel menu strip of the window's widget.
eval "$(xdotool getwindowgeometry --shell "$window")"
plan_boundary5_drag 1180
row=$((Y + 19 + 434 - 50))
drag_boundary_and_copy $((X + grab_x)) $((X + drop_x)) "$row" $((Y + 19 + 434 - 59))
# The drop gives the window its new counts, drawn without the feedback.
wait_for feedback_gone
echo "drag session passed"
