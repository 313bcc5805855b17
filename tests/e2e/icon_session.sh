#!/usr/bin/env bash
# Every top-level window of the program carries _NET_WM_ICON at each size the
# artwork draws: the user-name dialog, the main window, the help window, the
# distribution window (with the level-file icon), the version dialog and a
# message box; the others all show the program's icon.
# Usage: icon_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet=$3
command -v xprop >/dev/null || { echo "skipped: xprop is not installed"; exit 77; }
source "$(dirname "$0")/x11_session.sh"

fail() { echo "$*" >&2; exit 1; }
named() { xdotool search --onlyvisible --name "$1" | head -n 1; }
# The icon property's images as "WxH" words; xprop draws each one after a
# line "Icon (W x H):".
icon_sizes() {
  xprop -len 1000000 -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p'
}
program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
more_windows_than() { (($(program_windows) > $1)); }
icon_digest() { xprop -id "$1" -notype _NET_WM_ICON | md5sum | cut -d' ' -f1; }
expected_sizes="16x16 24x24 32x32 48x48 64x64"
# Checks the window named $1 and prints its icon's digest.
check_icon() {
  local id sizes
  id=$(named "$1")
  [[ -n "$id" ]] || fail "no window named $1"
  sizes=$(icon_sizes "$id" | sort -n | tr '\n' ' ')
  [[ "${sizes% }" == "$expected_sizes" ]] || fail "the window $1 has the icon sizes: ${sizes:-none}"
  icon_digest "$id"
}

launch_program "$sheet"
wait_for named '使用者名の登録'
program_icon=$(check_icon '使用者名の登録')
answer_the_name_dialog
wait_for main_window
window=$(main_window)
[[ $(check_icon 'ノクサ for Win32') == "$program_icon" ]] || fail "the main window's icon differs"
wait_for named 'ノクサ入門'
[[ $(check_icon 'ノクサ入門') == "$program_icon" ]] || fail "the help window's icon differs"
xdotool windowunmap --sync "$(named 'ノクサ入門')"
wait_for named '段階評価モード'
[[ $(check_icon '段階評価モード') != "$program_icon" ]] ||
  fail "the distribution window shows the program's icon, not the level file's"

# ヘルプ(&H) › ヴァージョン情報(&A), chosen once the menu is open; closed with
# Escape.
xdotool windowfocus --sync "$window"
before=$(program_windows)
xdotool key alt+h
wait_for more_windows_than "$before"
xdotool key a
wait_for named 'ヴァージョン情報'
[[ $(check_icon 'ヴァージョン情報') == "$program_icon" ]] || fail "the version dialog's icon differs"
xdotool windowfocus --sync "$(named 'ヴァージョン情報')"
xdotool key Escape
wait_for bash -c "! xdotool search --onlyvisible --name 'ヴァージョン情報'"

# Alt+F4 asks whether to transfer the evaluations: a message box.
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_for named 'ノクサの終了'
[[ $(check_icon 'ノクサの終了') == "$program_icon" ]] || fail "the message box's icon differs"
xdotool windowfocus --sync "$(named 'ノクサの終了')"
xdotool key Return
wait_for bash -c "! kill -0 $program_pid"
wait "$program_pid"
echo "icon session passed"
