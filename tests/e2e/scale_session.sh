#!/usr/bin/env bash
# The main window at device scale 2 on a real X display (Xvfb) whose
# resources say Xft.dpi: 192: the window's pixels are twice its logical size,
# every boundary line is 2 device pixels wide in a screenshot, text is drawn
# at the device resolution, and a drag
# with xdotool in device pixels still grabs the line of boundary 5 and moves
# it (the evaluations copied afterwards, read with xclip, carry the new bound).
# Usage: scale_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3
for tool in import convert xrdb; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# Twice the usual screen, so that the logical screen and the first start's
# window are those of the other sessions.
screen_size=2560x2048x24
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/boundary_drag.sh"
xrdb -merge <<<'Xft.dpi: 192'

scale=2
fail() {
  echo "$*" >&2
  exit 1
}

start_program "$sheet"
put_away_first_help

# The first start's window is 1280 − 100 = 1180 logical pixels wide outside;
# without a window manager the X window is the widget: the 1172 × 434 client
# area under the 19-pixel menu strip.
width=1180 client_width=1172 client_height=434 menu=19
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH" == $((scale * client_width)) && "$HEIGHT" == $((scale * (menu + client_height))) ]] ||
  fail "window is ${WIDTH} × ${HEIGHT} device pixels, not twice ${client_width} × $((menu + client_height))"

plan_boundary5_drag "$width"
row=$((menu + client_height - 50))

# The red runs along the grab row of a screenshot, as "start:length" in device
# pixels: each boundary line crosses it as one run.
red_runs() {
  import -window "$window" png:- 2>/dev/null |
    convert png:- -crop "${WIDTH}x1+0+$((scale * row))" txt:- |
    awk -F'[,:]' '/#FF0000/ {
      x = $1 + 0
      if (x != last + 1) { if (n) printf "%d:%d ", start, n; start = x; n = 0 }
      n++; last = x
    } END { if (n) printf "%d:%d", start, n }'
}
lines_drawn() { [[ -n "$(red_runs)" ]]; }
wait_for lines_drawn
runs=$(red_runs)
count=0
for run in $runs; do
  [[ "${run#*:}" == "$scale" ]] || fail "a boundary line is not $scale device pixels wide: $runs"
  ((count += 1))
done
((count >= 5)) || fail "expected the boundary lines of the levels, got: $runs"
[[ " $runs " == *" $((scale * grab_x)):$scale "* ]] ||
  fail "boundary 5 is not at device column $((scale * grab_x)): $runs"

# Text drawn at the device resolution has glyph edges inside the 2 × 2
# blocks of logical pixels; an enlarged rendering would fill whole blocks.
sub_window=$(xdotool search --onlyvisible --name '段階評価モード' | head -n 1)
split_blocks=$(import -window "$sub_window" png:- 2>/dev/null | convert png:- txt:- |
  awk -F'[,: ]+' '/^[0-9]/ && match($0, /#[0-9A-F]+/) { colour[$1 "," $2] = substr($0, RSTART, RLENGTH) }
    END {
      for (key in colour) {
        split(key, p, ","); x = p[1]; y = p[2]
        if (x % 2 || y % 2) continue
        c = colour[key]
        if (colour[(x + 1) "," y] != c || colour[x "," (y + 1)] != c || colour[(x + 1) "," (y + 1)] != c) n++
      }
      print n + 0
    }')
((split_blocks > 100)) || fail "the distribution window's text is not drawn at the device resolution ($split_blocks split blocks)"

# The press hits the line at the second device pixel of its block and puts
# the pointer on the row 59 logical pixels above the client bottom, at the
# first device pixel of its block.
drag_boundary_and_copy $((X + scale * grab_x + 1)) $((X + scale * drop_x)) $((Y + scale * row)) \
  $((Y + scale * (menu + client_height - 59)))
echo "scale session passed"
