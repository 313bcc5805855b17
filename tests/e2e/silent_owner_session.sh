#!/usr/bin/env bash
# A clipboard owner that never answers, against the running program on a
# real X display (Xvfb): a second start's request to read the clipboard
# ends in the clipboard failure's box within seconds, not the 20 seconds
# Qt's own clipboard waited, and the sheet read before stays, as Copy shows.
# Usage: silent_owner_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET OWNER
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3 owner=$4
source "$(dirname "$0")/x11_session.sh"

fail() { echo "silent owner session: $*" >&2; exit 1; }
clipboard_is() { [[ "$(xclip -selection clipboard -o 2>/dev/null)" == "$1" ]]; }
failure_box() { xdotool search --onlyvisible --name 'クリップボード・エラー' | head -n 1; }
now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }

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
echo "silent owner session passed (box after $elapsed ms)"
