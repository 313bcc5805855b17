#!/usr/bin/env bash
# Under a window manager (openbox) on Xvfb: the user-name dialog, which has
# no system menu, asks for no buttons in its Motif hints and is offered no
# maximise action; the distribution window is transient for the main window
# and stays above it after a click on the graph; SIGTERM ends the program as
# a normal exit does, without asking: the settings file is written whole and
# the support page is back under its hidden name, with nothing else left.
# Usage: window_manager_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet=$3
window_manager=openbox
command -v xprop >/dev/null || { echo "skipped: xprop is not installed"; exit 77; }
source "$(dirname "$0")/x11_session.sh"
# The support page as it lies while the program is not running. A build
# folder whose program did not reach its exit (its display went away) still
# holds the page under its shown name.
support_page=$program_folder/dazezed.NET
[[ -e $support_page ]] || support_page=$program_folder/dazezed.html
cp "$support_page" "$work/prog/dazezed.NET"

fail() { echo "$*" >&2; exit 1; }
hex() { printf '0x%x' "$1"; }
# The Motif hints' flags, functions and decorations, as numbers.
motif_hints() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ','; }
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ','; }
# Succeeds when the first window lies above the second in the stacking order.
above() {
  local order; order=" $(stacking) "
  local first=${order#* "$(hex "$1")" } second=${order#* "$(hex "$2")" }
  [[ "$order" == *" $(hex "$1") "* && ${#first} -lt ${#second} ]]
}

launch_program "$sheet"

wait_for xdotool search --onlyvisible --name '使用者名の登録'
name_dialog=$(xdotool search --onlyvisible --name '使用者名の登録' | head -n 1)
wait_for sh -c "xprop -id $name_dialog _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MOVE"
read -r flags functions decorations _ < <(motif_hints "$name_dialog")
# Flags 1 and 2: functions and decorations given; 8 and 16 (functions) and 32
# and 64 (decorations): minimise and maximise.
((flags & 3)) && !((functions & 24)) && !((decorations & 96)) ||
  fail "the name dialog's Motif hints allow buttons: $flags $functions $decorations"
! xprop -id "$name_dialog" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE ||
  fail "the name dialog can be maximised"
answer_the_name_dialog

wait_for main_window
window=$(main_window)
put_away_first_help
wait_for xdotool search --onlyvisible --name '段階評価モード'
sub_window=$(xdotool search --onlyvisible --name '段階評価モード' | head -n 1)

[[ "$(xprop -id "$sub_window" WM_TRANSIENT_FOR)" == *"# $(hex "$window")" ]] ||
  fail "the distribution window is not transient for the main window"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --sync $((X + 200)) $((Y + 19 + 200)) click 1
wait_for sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -q '$(hex "$window")'"
above "$sub_window" "$window" || fail "a click on the graph buried the distribution window"

[[ -e "$work/prog/dazezed.html" && ! -e "$work/prog/dazezed.NET" ]] ||
  fail "the support page was not brought back at the start"
signal_ends_program TERM
left=$(cd "$work/prog" && ls -A | tr '\n' ' ')
[[ "$left" == 'dazezed dazezed-clipboard-keeper dazezed.HLP dazezed.INI dazezed.NET ' ]] ||
  fail "the program folder holds after SIGTERM: $left"
echo "window manager session passed"
