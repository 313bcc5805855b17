#!/usr/bin/env bash
# A key that is still down when its box closes answers no later box, on a
# real X display (Xvfb). `xdotool key --window BOX Return` closes the
# level-file request's message box with its press; its release finds the box
# gone, so the server keeps Return down and repeats it into whatever window
# has the focus. The next "ファイルが開けません" box and the Yes/No/Cancel
# question about dragged boundaries must stay open under those repeats and
# take only what the teacher does while they are shown.
# Usage: held_key_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3
for tool in xev xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/boundary_drag.sh"

fail() { echo "$*" >&2; exit 1; }
named() { xdotool search --onlyvisible --name "$1" | head -n 1; }
none_named() { ! xdotool search --onlyvisible --name "$1"; }
caption_is() { [[ "$(xdotool getwindowname "$window")" == "$1" ]]; }
# The question shares the main window's caption.
other_than_main() { xdotool search --onlyvisible --name 'ノクサ for Win32' | grep -vx "$window"; }
feedback_gone() { (($(red_pixels) == 0)); }
# Key presses that have reached the window watched by xev, repeats included.
presses_seen() { (($(grep -c '^KeyPress event' "$work/xev.log" 2>/dev/null || true) >= $1)); }

# A second start that asks the running program to open a file that is not
# there (second_pid); the program answers with a message box.
request_missing_file() {
  (cd "$work/data" && exec "$work/prog/dazezed" "$1") &
  second_pid=$!
}

# Watches the box $1 with xev until Return has repeated into it three times
# (by then the program has had those repeats too), or until the request has
# the box has gone; it must still be waiting for the teacher.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
repeats_or_gone() { presses_seen 3 || ! shown "$1"; }
watch_repeats_into() {
  xev -id "$1" -event keyboard >"$work/xev.log" 2>/dev/null &
  xev_pid=$!
  wait_for repeats_or_gone "$1" || fail "Return does not repeat: the key was not left down"
  kill "$xev_pid"
  wait "$xev_pid" 2>/dev/null || true
  shown "$1" && kill -0 "$second_pid" 2>/dev/null || fail "$2 answered itself"
}

# The box's only button, OK, lies at its bottom right; the mouse leaves the
# held key down.
click_ok_of() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --sync $((X + WIDTH - 51)) $((Y + HEIGHT - 23)) click 1
}

start_program "$sheet"
put_away_first_help
sub_window=$(named '段階評価モード')
caption=$(xdotool getwindowname "$window")

# The synthetic Return: its press closes the box, its release cannot be sent
# to the window that is gone (xdotool fails with BadWindow), and Return stays
# down. The delay between the two gives a loaded machine time to close the
# box; a release that still found it is tried again with a new box.
for attempt in 1 2 3; do
  request_missing_file 無い.nks
  wait_for named '読込みエラー'
  held=0
  xdotool key --delay 3000 --window "$(named '読込みエラー')" Return 2>/dev/null || held=1
  wait "$second_pid" || fail "the second start of attempt $attempt ended with $?"
  ((held)) && break
done
((held)) || fail "the box was still there for each synthetic release"

# The next box stays open under the repeats; the teacher's click closes it.
request_missing_file 無い.nks
wait_for named '読込みエラー'
box=$(named '読込みエラー')
watch_repeats_into "$box" "the box"
click_ok_of "$box"
wait "$second_pid" || fail "the second start after the clicked box ended with $?"

# A boundary dragged with the mouse (Return still repeats into the main
# window) makes the next request ask whether to save it first.
eval "$(xdotool getwindowgeometry --shell "$window")"
plan_boundary5_drag 1180
row=$((Y + 19 + 434 - 50))
warped_y=$((Y + 19 + 434 - 59))
xdotool mousemove --sync $((X + grab_x)) "$row" mousedown 1
wait_for pointer_warped
xdotool mousemove --sync $((X + drop_x)) "$row"
wait_for feedback_shown
xdotool mouseup 1
wait_for feedback_gone

request_missing_file 無い.nks
wait_for other_than_main
question=$(other_than_main | head -n 1)
watch_repeats_into "$question" "the question"
none_named '名前を付けて保存' || fail "the question was answered Yes unseen: Save As opened"
# A real release ends the held key; Escape, pressed while the question is
# shown, answers Cancel: the boundaries stay and nothing is opened.
xdotool keyup Return
xdotool windowfocus --sync "$question"
xdotool key Escape
wait "$second_pid"
none_named '名前を付けて保存' || fail "Save As opened after Cancel"
caption_is "$caption" || fail "the caption changed: $(xdotool getwindowname "$window")"

kill -TERM "$program_pid"
wait "$program_pid"
echo "held key session passed"
