#!/usr/bin/env bash
# The calculator setting and the version dialog on a real X display (Xvfb):
# a calculator's full path typed without extension is taken, and the
# Calculator command then starts it; the version dialog draws its focused
# button as the default one, and Enter fires that button, before and after
# each Tab.
# Usage: dialogs_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1
source "$(dirname "$0")/x11_session.sh"
command -v import >/dev/null || { echo "skipped: ImageMagick is not installed"; exit 77; }

# A calculator of our own, and an opener that notes what it is given.
mkdir -p "$work/bin" "$work/tools"
printf '#!/bin/sh\ntouch "%s"\n' "$work/calculator-ran" >"$work/tools/calculator"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod 700 "$work/tools/calculator" "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

main_window() { xdotool search --onlyvisible --name 'ノクサ for Win32' | head -n 1; }
named() { xdotool search --onlyvisible --name "$1" | head -n 1; }
none_named() { ! xdotool search --onlyvisible --name "$1"; }
# The confirmation shares the main window's caption.
other_than_main() { xdotool search --onlyvisible --name 'ノクサ for Win32' | grep -vx "$window"; }
program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
more_windows_than() { (($(program_windows) > $1)); }
opened() { grep -qxF "$1" "$work/opened" 2>/dev/null; }

# Chooses an item of a menu of the main window with the keyboard.
menu_item() {
  xdotool windowfocus --sync "$window"
  local before
  before=$(program_windows)
  xdotool key "alt+$1"
  wait_for more_windows_than "$before"
  xdotool key "$2"
}

"$work/prog/dazezed" >"$work/run.log" 2>&1 &
program_pid=$!
answer_the_name_dialog
wait_for main_window
window=$(main_window)
# The first start's help window: put it away.
wait_for named 'ノクサ入門'
xdotool windowunmap --sync "$(named 'ノクサ入門')"

# オプション(&O) › 電卓の設定(&D); the refusal of a name the dialog does not
# take would keep a window of that caption open.
menu_item o d
wait_for named '電卓の設定'
xdotool windowfocus --sync "$(named '電卓の設定')"
xdotool type --delay 20 "$work/tools/calculator"
xdotool key Return
wait_for none_named '電卓の設定'
wait_for other_than_main
xdotool windowfocus --sync "$(other_than_main | head -n 1)"
xdotool key Return
wait_for bash -c "! xdotool search --onlyvisible --name 'ノクサ for Win32' | grep -vx $window"

# ツール(&T) › 電卓(&C) starts the calculator chosen.
menu_item t c
wait_for test -e "$work/calculator-ran"

# How blue the top inside strip of a 70 × 14 button at dialog units x, 84
# is: the default button's face is tinted with the highlight colour. The
# dialog font's base units are 7 × 14 pixels; without a window manager the
# dialog has no frame.
tint() {
  local x=$(($1 * 7 / 4 + 6))
  convert "$work/version.png" -crop "110x3+$x+149" +repage -format '%[fx:mean.b-mean.r]' info:
}
# Checks that the button at dialog units x is drawn as the default one and
# the button at y is not.
shows_default() {
  import -window "$dialog" "$work/version.png"
  awk -v a="$(tint "$1")" -v b="$(tint "$2")" 'BEGIN { exit !(a > b + 0.01) }' || {
    echo "the button at $1 is not drawn as the default one" >&2
    return 1
  }
}

# ヘルプ(&H) › ヴァージョン情報(&A): the e-mail button has the focus.
menu_item h a
wait_for named 'ヴァージョン情報'
dialog=$(named 'ヴァージョン情報')
xdotool windowfocus --sync "$dialog"
shows_default 39 131
xdotool key Return
wait_for opened 'mailto:support@dazezed.example'
xdotool key Tab
shows_default 131 39
xdotool key Return
wait_for opened 'https://dazezed.example/'
# Tab reaches OK, and Enter closes the dialog.
xdotool key Tab
xdotool key Return
wait_for none_named 'ヴァージョン情報'
[[ $(wc -l <"$work/opened") == 2 ]] || { echo "opened more than was chosen" >&2; exit 1; }

xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_for bash -c "! kill -0 $program_pid"
wait "$program_pid"
echo "dialogs session passed"
