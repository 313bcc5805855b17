#!/usr/bin/env bash
# The clipboard keeper on a real X display (Xvfb) with no clipboard manager:
# after ten rounds of `dazezed-sheet send` (which starts the program), Copy
# and exit, one keeper lives, serving the last result text; once another
# client takes the clipboard, none does; sends at the same moment leave at
# most one; a keeper for older text does not take the clipboard from a newer
# owner; a keeper ends when its display goes away.
# Usage: keeper_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet=$3
source "$(dirname "$0")/x11_session.sh"
cp "$program_folder"/dazezed-sheet "$program_folder"/dazezed-sheet-desktop "$work/prog/"
tool=$work/prog/dazezed-sheet
keeper=$work/prog/dazezed-clipboard-keeper

fail() { echo "keeper session: $*" >&2; exit 1; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
clipboard_is() { [[ "$(clipboard)" == "$1" ]]; }
# Keepers alive (an ended one that is not yet reaped has no command line).
keepers() { pgrep -c -f "^$keeper" || true; }
at_most_one_keeper() {
  local count
  count=$(keepers)
  ((count <= 1)) || fail "$count keepers live $1"
}
# The one keeper of a display holds its lock while it lives; flock wakes the
# moment the lock is released.
lock_of() { echo "$XDG_RUNTIME_DIR/clipboard-keeper-$1.lock"; }
keeper_ends_on() { flock -w 20 "$(lock_of "$1")" true; }


# The first start answers the name dialog; later ones come from send.
start_program "$sheet"
exit_program

printf '題\n点\n100\n10\n20\n30\n40\n50\n60\n70\n80\n90\n100\n' >"$work/small.txt"
for round in 1 2 3 4 5 6 7 8 9 10; do
  sent=$sheet
  ((round % 2)) || sent=$work/small.txt
  "$tool" send "$sent" || fail "round $round: send exited with $?"
  at_most_one_keeper "after the send of round $round"
  wait_for main_window
  window=$(main_window)
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+c
  wait_for clipboard_is "$("$tool" evaluate "$sent")" || fail "round $round: Copy put no result"
  exit_program
  at_most_one_keeper "after the exit of round $round"
  [[ $(keepers) == 1 ]] || fail "round $round: no keeper kept the result text"
  clipboard_is "$("$tool" evaluate "$sent")" || fail "round $round: the result text left with the program"
done

# Another client takes the clipboard: the keeper ends.
printf 'someone else\n' | xclip -selection clipboard -i
keeper_ends_on "$DISPLAY" || fail "the keeper outlived another client's taking of the clipboard"
[[ $(keepers) == 0 ]] || fail "$(keepers) keepers live after another client took the clipboard"

# Sends at the same moment, into the running program and into none.
printf '題\n点\n100\n15\n25\n35\n45\n55\n65\n75\n85\n95\n' >"$work/pair.txt"
for round in 1 2 3 4 5; do
  "$tool" send "$sheet" 2>"$work/first.err" &
  first=$!
  "$tool" send "$work/pair.txt" 2>"$work/second.err" &
  second=$!
  # Each asks the program to read the clipboard, which the other may be
  # changing just then: a read in between finds it empty and says so.
  for pid in "$first" "$second"; do
    status=0
    wait "$pid" || status=$?
    [[ $status == 0 || ($status == 3 && "$(cat "$work/first.err" "$work/second.err")" == *'status 1:'*) ]] ||
      fail "round $round: one of two sends exited with $status: $(cat "$work/first.err" "$work/second.err")"
  done
  at_most_one_keeper "after two sends at once (round $round)"
  [[ $(keepers) == 1 ]] || fail "round $round: no keeper serves the sheets sent at once"
done
wait_for main_window
window=$(main_window)
exit_program
at_most_one_keeper "after the program's exit"

# A keeper started for the text of a window that no longer owns the
# clipboard leaves the newer owner alone.
printf 'newer\n' | xclip -selection clipboard -i
keeper_ends_on "$DISPLAY" || fail "the keeper outlived another client's taking of the clipboard"
newer_owner=$(pgrep -n -x xclip)
"$keeper" 1 3<>"$(lock_of "$DISPLAY")" < <(printf 'older\n') || fail "a late keeper exited with $?"
kill -0 "$newer_owner" 2>/dev/null || fail "a late keeper took the clipboard from its newer owner"
clipboard_is newer || fail "a late keeper changed the clipboard to '$(clipboard)'"

# A keeper ends when its display goes away.
exec {other_fd}<> <(:)
# -noreset: a reset when a probing client leaves would drop the keeper too.
Xvfb -displayfd "$other_fd" -screen 0 640x480x24 -noreset -nolisten tcp >/dev/null 2>&1 &
other_xvfb=$!
read -r -t 20 -u "$other_fd" other
DISPLAY=:$other "$keeper" 0 3<>"$(lock_of ":$other")" < <(printf 'kept\n') 2>/dev/null &
wait_for bash -c "[[ \"\$(DISPLAY=:$other xclip -selection clipboard -o)\" == kept ]]" ||
  fail "the keeper did not serve its text on the second display"
kill "$other_xvfb"
wait "$other_xvfb" 2>/dev/null || true
keeper_ends_on ":$other" || fail "the keeper outlived its display"
echo "keeper session passed"
