#!/usr/bin/env bash
# The settings dialog on a real X display (Xvfb): opened from the options
# menu with the keyboard, a click on " 5 段階" in its level list chooses
# 5 levels, Enter confirms, and the sheet read again gives exactly the
# evaluations dazezed-sheet gives for 5 levels (read back through Copy).
# Usage: settings_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3
source "$(dirname "$0")/x11_session.sh"

clipboard() { xclip -selection clipboard -o 2>/dev/null; }
clipboard_is() { [[ "$(clipboard)" == "$1" ]]; }
settings_dialog() { xdotool search --onlyvisible --name '基本設定' | head -n 1; }
no_settings_dialog() { ! xdotool search --onlyvisible --name '基本設定'; }
program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
more_windows_than() { (($(program_windows) > $1)); }

expected=$("$sheet_tool" evaluate --levels 5 "$sheet")

start_program "$sheet"

# オプション(&O), then 基本設定(&E) once the menu has opened.
xdotool windowfocus --sync "$window"
before=$(program_windows)
xdotool key alt+o
wait_for more_windows_than "$before"
xdotool key e
wait_for settings_dialog
dialog=$(settings_dialog)

# The list (dialog units 52, 4, 48 × 28) starts 91, 7 in pixels; " 5 段階" is
# its second line. Without a window manager the dialog has no frame.
xdotool mousemove --window "$dialog" --sync 110 30 click 1
xdotool key Return
wait_for no_settings_dialog

xdotool windowfocus --sync "$window"
xdotool key ctrl+c
wait_for clipboard_is "$expected"

# Copy has handed the evaluations over: Alt+F4 ends without a question.
xdotool key alt+F4
wait_for bash -c "! kill -0 $program_pid"
wait "$program_pid"
echo "settings session passed"
