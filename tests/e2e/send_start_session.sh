#!/usr/bin/env bash
# `dazezed-sheet send` when it must start the program, on a real X display
# (Xvfb), with a level file stored as the last one: the start asks whether to
# load it, and the teacher's answer stands. Yes keeps the file's boundaries
# (its name in the caption, in the settings at the end, and the evaluations
# those of evaluate --level-file); No gives the plain import. Either way the
# sheet is read once, by the start, even when the clipboard changes while the
# question waits, and send reports that import.
# Usage: send_start_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet=$3
source "$(dirname "$0")/x11_session.sh"
cp "$program_folder"/dazezed-sheet "$program_folder"/dazezed-sheet-desktop "$work/prog/"
tool=$work/prog/dazezed-sheet

fail() { echo "send start session: $*" >&2; exit 1; }
title='ノクサ for Win32 Version 3.11a'
clipboard_is() { [[ "$(xclip -selection clipboard -o 2>/dev/null)" == "$1" ]]; }
distribution_window() { xdotool search --onlyvisible --name '分布' | head -n 1; }
# While the start asks, the question is the only window of the program's title.
question() { xdotool search --onlyvisible --name "^$title\$" | head -n 1; }


# A run that opens a level file, so that the settings store it as the last.
mkdir -p "$work/data/成績"
level_file=$work/data/成績/二学期.nks
printf '%s\r\n' 10 -1 29 59 89 119 149 179 209 239 269 300 >"$level_file"
start_program "$sheet"
(cd "$work/data/成績" && "$work/prog/dazezed" 二学期.nks)
wait_for bash -c "[[ \"\$(xdotool getwindowname $window)\" == '$title - 二学期' ]]" ||
  fail "the level file did not open"
exit_program

# Starts the program through send, answers its question with the key given,
# and checks what send reports and what the window shows. With a fourth
# argument, another program puts that text on the clipboard while the
# question waits: the sheet was read before, and is not read again.
send_into_question() {
  local key=$1 caption=$2 expected=$3
  "$tool" send "$sheet" 2>"$work/send.err" &
  local send_pid=$!
  wait_for question || fail "the start did not ask about the level file"
  if [[ $# -gt 3 ]]; then
    printf '%s' "$4" | xclip -selection clipboard -i
    wait_for clipboard_is "$4"
  fi
  xdotool windowfocus --sync "$(question)"
  xdotool key "$key"
  wait_for xdotool search --onlyvisible --name "^$title"
  local status=0
  wait "$send_pid" || status=$?
  [[ $status == 0 ]] || fail "send ($key) exited with $status: $(cat "$work/send.err")"
  window=$(xdotool search --onlyvisible --name "^$title" | head -n 1)
  [[ "$(xdotool getwindowname "$window")" == "$caption" ]] ||
    fail "after $key the caption is '$(xdotool getwindowname "$window")', not '$caption'"
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+c
  wait_for clipboard_is "$expected" || fail "after $key the evaluations are not the expected ones"
}

send_into_question Return "$title - 二学期" "$("$tool" evaluate --level-file "$level_file" "$sheet")"
exit_program
# Wherever the settings file lies, its line 26 names the level file.
settings_name_level_file() {
  local file
  for file in "$work"/prog/dazezed.INI "$XDG_CONFIG_HOME"/*/dazezed.INI; do
    [[ -f "$file" && "$(sed -n 26p "$file" | tr -d '\r')" == "$level_file" ]] && return 0
  done
  return 1
}
settings_name_level_file || fail "the settings forgot the level file after Yes"

send_into_question n "$title" "$("$tool" evaluate "$sheet")" 'not a score sheet'
[[ ! -s "$work/send.err" ]] || fail "send after No said: $(cat "$work/send.err")"
echo "send start session passed"
