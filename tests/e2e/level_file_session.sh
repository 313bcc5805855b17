#!/usr/bin/env bash
# A level file opened in the running program on a real X display (Xvfb): a
# second start with a level file named relative to its own working folder
# makes the running window load it (its caption names it), a second start
# with a file that does not exist makes the running program show its own
# message, and a second start without a file still makes it take the sheet
# on the clipboard.
# Usage: level_file_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet_tool=$2 sheet=$3
source "$(dirname "$0")/x11_session.sh"

caption() { xdotool getwindowname "$window"; }
caption_is() { [[ "$(caption)" == "$1" ]]; }
clipboard_is() { [[ "$(xclip -selection clipboard -o 2>/dev/null)" == "$1" ]]; }

start_program "$sheet"

# Ten levels within the sheet's full mark of 300.
mkdir -p "$work/data/成績"
printf '%s\r\n' 10 -1 29 59 89 119 149 179 209 239 269 300 >"$work/data/成績/二学期.nks"
(cd "$work/data/成績" && "$work/prog/dazezed" 二学期.nks)
wait_for caption_is 'ノクサ for Win32 Version 3.11a - 二学期'

# The running program reports a file it cannot read; the second start waits
# for the teacher to close the box.
(cd "$work/data" && exec "$work/prog/dazezed" 無い.nks) &
second_pid=$!
wait_for xdotool search --onlyvisible --name '読込みエラー'
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '読込みエラー' | head -n 1)"
xdotool key Return
wait "$second_pid"
caption_is 'ノクサ for Win32 Version 3.11a - 二学期'

# Without a file the second start makes the running program read the
# clipboard, which forgets the level file.
second_sheet=$'題\n点\n100\n10\n20\n30\n40\n50\n60\n70\n80\n90\n100\n'
printf '%s' "$second_sheet" | xclip -selection clipboard -i
"$work/prog/dazezed"
wait_for caption_is 'ノクサ for Win32 Version 3.11a'
xdotool windowfocus --sync "$window"
xdotool key ctrl+c
wait_for clipboard_is "$(printf '%s' "$second_sheet" | "$sheet_tool" evaluate -)"
echo "level file session passed"
