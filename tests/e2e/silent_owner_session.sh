#!/usr/bin/env bash
# A clipboard owner that never answers, against the running program on a
# real X display (Xvfb): a second start's request to read the clipboard
# ends in the clipboard failure's box within seconds, not the 20 seconds
# Qt's own clipboard waited, and the sheet read before stays, as Copy shows.
# While a read waits on an owner that trickles, a window uncovered is
# painted again.
# Usage: silent_owner_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET OWNER
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3 owner=$4
source "$(dirname "$0")/x11_session.sh"

fail() { echo "silent owner session: $*" >&2; exit 1; }
clipboard_is() { [[ "$(xclip -selection clipboard -o 2>/dev/null)" == "$1" ]]; }
failure_box() { xdotool search --onlyvisible --name 'クリップボード・エラー' | head -n 1; }
now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }
# Whether the main window shows magenta, which the graph never paints.
no_cover_colour() {
  local colours
  colours=$(import -window "$window" png:- 2>/dev/null | convert png:- -format %c histogram:info:-) ||
    return 1
  [[ -n $colours && $colours != *'#FF00FF'* ]]
}
cover_shown() { xdotool search --onlyvisible --name clipboard-cover; }
# Like wait_for, but gives up after $1 seconds.
wait_within() {
  local deadline=$((SECONDS + $1))
  shift
  while ((SECONDS < deadline)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

start_program "$sheet"

"$owner" silent >"$work/owner.out" &
wait_for grep -q ready "$work/owner.out"

# The program's own check of the change costs it a second as well, so the
# guard allows two seconds of silence and the start; it is a guard against
# the old waits, not an aim.
started=$(now_ms)
"$work/prog/dazezed" &
second_pid=$!
wait_for failure_box || fail "no clipboard failure box"
elapsed=$(( $(now_ms) - started ))
(( elapsed < 4000 )) || fail "the box took $elapsed ms"

xdotool windowfocus --sync "$(failure_box)"
xdotool key Return
status=0
wait "$second_pid" || status=$?
[[ $status == 0 ]] || fail "the second start exited with $status"

# The record is as it was: Copy gives the first sheet's evaluations.
xdotool windowfocus --sync "$window"
xdotool key ctrl+c
wait_for clipboard_is "$("$sheet_tool" evaluate "$sheet")" ||
  fail "the sheet read before did not stay"

# An owner that sends a little every fifth of a second keeps the read going
# (up to its whole limit). A magenta window laid over the main window and
# taken away again leaves magenta there unless the program paints meanwhile.
"$owner" trickle-incr >"$work/trickle.out" &
trickle_pid=$!
wait_for grep -q ready "$work/trickle.out"
"$work/prog/dazezed" &
second_pid=$!
no_cover_colour || fail "the graph itself has the cover's colour"
wait_for grep -q transfer "$work/trickle.out" || fail "the program did not start reading"
eval "$(xdotool getwindowgeometry --shell "$window")"
xmessage -title clipboard-cover -bg '#FF00FF' -geometry "${WIDTH}x${HEIGHT}+${X}+${Y}" cover &
cover_pid=$!
wait_for cover_shown || fail "the cover did not appear"
kill "$cover_pid"
wait "$cover_pid" 2>/dev/null || true
wait_within 3 no_cover_colour || fail "the uncovered window was not painted during the read"
[[ -z "$(failure_box)" ]] || fail "the read ended before the check"

# Once the owner is gone, its silence ends the read as before.
kill "$trickle_pid"
wait_for failure_box || fail "no clipboard failure box after the trickle"
xdotool windowfocus --sync "$(failure_box)"
xdotool key Return
wait "$second_pid" || fail "the second start after the trickle exited with $?"
echo "silent owner session passed (box after $elapsed ms)"
