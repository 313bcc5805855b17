#!/usr/bin/env bash
# Where boxes and dialogs appear under a window manager (openbox) on Xvfb.
# The load-error box after a failed Paste is centred on the main window at
# its title-screen place, not on the new size at the graph's old place (the
# window manager confirms the move a moment later; the paste is repeated
# from several graph places so that the race shows). The settings dialog is
# centred in the work area of the screen (_NET_WORKAREA, here the screen
# less a 200-pixel strip at the bottom), wherever the main window lies.
# Usage: placement_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet=$3
window_manager=openbox
for tool in xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/x11_session.sh"
support_page=$program_folder/dazezed.NET
[[ -e $support_page ]] || support_page=$program_folder/dazezed.html
cp "$support_page" "$work/prog/dazezed.NET"

fail() { echo "$*" >&2; exit 1; }
named() { xdotool search --onlyvisible --name "$1" | head -n 1; }
none_named() { ! xdotool search --onlyvisible --name "$1"; }
# The client area of a window on the screen: x y width height.
client_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
# The frame the window manager draws around a window: left right top bottom.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ','; }
# The centre of a window's frame, in whole pixels (halves rounded down).
frame_centre() {
  local x y w h l r t b
  read -r x y w h < <(client_place "$1")
  read -r l r t b < <(frame_extents "$1")
  echo $(((2 * (x - l) + w + l + r) / 2)) $(((2 * (y - t) + h + t + b) / 2))
}
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }

# A first run reports no failed import at its first title screen; the
# second run is an ordinary one.
start_program "$sheet"
put_away_first_help
kill -TERM "$program_pid"
wait "$program_pid" || fail "the first run did not end cleanly"
launch_program "$sheet"
wait_for main_window
window=$(main_window)
wait_for named '段階評価モード'

# The box is centred over the main window's client area, its frame's centre
# at most a caption's height above.
title_place=""
for graph_place in "500 100" "40 560" "620 40" "300 600"; do
  xclip -selection clipboard -i <"$sheet"
  xdotool windowfocus --sync "$window" key ctrl+v
  wait_for named '段階評価モード'
  # shellcheck disable=SC2086
  xdotool windowmove --sync "$window" $graph_place
  printf 'hello' | xclip -selection clipboard -i
  xdotool windowfocus --sync "$window" key ctrl+v
  wait_for named '読込みミス'
  box=$(named '読込みミス')
  read -r main_x main_y main_w main_h < <(client_place "$window")
  read -r box_x box_y box_w box_h < <(client_place "$box")
  title_place="$main_x $main_y"
  near $((2 * box_x + box_w)) $((2 * main_x + main_w)) 8 &&
    near $((2 * box_y + box_h)) $((2 * main_y + main_h - 30)) 30 ||
    fail "from the graph at $graph_place: the box at $box_x,$box_y (${box_w}×$box_h) is not centred on the main window at $main_x,$main_y (${main_w}×$main_h)"
  xdotool windowfocus --sync "$box" key Return
  wait_for none_named '読込みミス'
done
echo "the load-error box was centred on the title screen at $title_place"

# The settings dialog: centred in the work area, wherever the main window is.
xclip -selection clipboard -i <"$sheet"
xdotool windowfocus --sync "$window" key ctrl+v
wait_for named '段階評価モード'
xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA 0,0,1280,824
xdotool windowmove --sync "$window" 20 470
program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
more_windows_than() { (($(program_windows) > $1)); }
before=$(program_windows)
xdotool windowfocus --sync "$window" key alt+o
wait_for more_windows_than "$before"
xdotool key e
wait_for named '基本設定'
dialog=$(named '基本設定')
wait_for sh -c "xprop -id $dialog _NET_FRAME_EXTENTS | grep -q ="
# The layer places the frame by its own frame metrics, which may differ from
# the window manager's by a few pixels.
read -r centre_x centre_y < <(frame_centre "$dialog")
near "$centre_x" 640 8 && near "$centre_y" 412 8 ||
  fail "the settings dialog's centre is $centre_x,$centre_y, not the work area's 640,412"
xdotool windowfocus --sync "$dialog" key Escape
wait_for none_named '基本設定'
echo "placement session passed: the settings dialog centred at $centre_x,$centre_y"
