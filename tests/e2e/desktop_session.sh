#!/usr/bin/env bash
# A teacher's session on a real X display (Xvfb): the first start asks for
# the name, a sheet put on the clipboard is taken at start and through a
# second start, Copy puts the evaluations back (read with xclip, UTF-8 with
# LF, exactly what dazezed-sheet gives for the same sheet), Paste takes a
# sheet another program copied, Alt+F4 asks to transfer the evaluations, and
# they stay on the clipboard after the program has ended.
# Usage: desktop_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3
source "$(dirname "$0")/x11_session.sh"

clipboard() { xclip -selection clipboard -o 2>/dev/null; }
clipboard_is() { [[ "$(clipboard)" == "$1" ]]; }

expected_first=$("$sheet_tool" evaluate "$sheet")
second_sheet=$'題\n点\n100\n10\n20\n30\n40\n50\n60\n70\n80\n90\n100\n'
expected_second=$(printf '%s' "$second_sheet" | "$sheet_tool" evaluate -)
third_sheet=$'題\n国語\t数学\n50\t50\n40\t45\n30\t20\n12\t50\n'
expected_third=$(printf '%s' "$third_sheet" | "$sheet_tool" evaluate -)

start_program "$sheet"

xdotool windowfocus --sync "$window"
xdotool key ctrl+c
wait_for clipboard_is "$expected_first"

# A second start makes the running program take the new sheet, and ends with 0.
printf '%s' "$second_sheet" | xclip -selection clipboard -i
"$work/prog/dazezed"
xdotool windowfocus --sync "$window"
xdotool key ctrl+c
wait_for clipboard_is "$expected_second"

# Another program's change of the clipboard allows Paste (Ctrl+V) again.
printf '%s' "$third_sheet" | xclip -selection clipboard -i
xdotool windowfocus --sync "$window"
xdotool key ctrl+v
# Alt+F4 asks whether to transfer the new evaluations: Enter answers Yes.
xdotool key alt+F4
wait_for xdotool search --onlyvisible --name 'ノクサの終了'
xdotool key Return
wait_for bash -c "! kill -0 $program_pid"
wait "$program_pid"
clipboard_is "$expected_third"
head -c 12 "$work/prog/dazezed.INI" | grep -q $'\x83m\x83N\x83T'
echo "desktop session passed"
