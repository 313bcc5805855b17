#!/usr/bin/env bash
# The companion on a real X display (Xvfb), with no clipboard manager:
# `dazezed-sheet send` hands sheets to the running program (its graph then
# gives the same evaluations as `dazezed-sheet evaluate`, read back through
# Copy and `dazezed-sheet result`, UTF-8 and --exact), reports a refused
# sheet's status as `evaluate` does, reads CSV with quoted cells and refuses a
# TAB cell naming its row and column, leaves the sheet on the clipboard after
# it has ended, and starts the program when none runs. `result` without a
# result text on the clipboard, and both without a display, refuse.
# Usage: companion_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet=$3
source "$(dirname "$0")/x11_session.sh"
cp "$program_folder"/dazezed-sheet "$program_folder"/dazezed-sheet-desktop "$work/prog/"
tool=$work/prog/dazezed-sheet
data=$(dirname "$0")/../data

fail() { echo "companion session: $*" >&2; exit 1; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
copy_in_program() {
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+c
}
result_is() { [[ "$("$tool" result 2>/dev/null)" == "$1" ]]; }
# Runs `dazezed-sheet send` with the arguments given, in the background,
# its standard error in $work/send.err (send_pid).
send_in_background() {
  "$tool" send "$@" 2>"$work/send.err" &
  send_pid=$!
}
send_status() {
  local status=0
  wait "$send_pid" || status=$?
  echo "$status"
}

start_program "$sheet"

# A sheet given as a file goes into the running program.
second=$work/second.txt
printf '題\n点\n100\n10\n20\n30\n40\n50\n60\n70\n80\n90\n100\n' >"$second"
"$tool" send "$second" || fail "send to the running program exited with $?"

# The sheet stays on the clipboard once send has ended, served by the
# keeper, which holds none of send's streams (a script reading send's output
# would wait for it otherwise).
[[ "$(clipboard)" == "$(cat "$second")" ]] || fail "the sent sheet left the clipboard"
keeper=$(pgrep -f "$work/prog/dazezed-clipboard-keeper" | head -n 1) || fail "no keeper serves the sheet"
for fd in 0 1 2; do
  [[ "$(readlink "/proc/$keeper/fd/$fd")" == /dev/null ]] || fail "the keeper holds send's stream $fd"
done
status=0
"$tool" result 2>"$work/result.err" || status=$?
[[ $status == 3 ]] || fail "result on a score sheet exited with $status"
grep -q 'no result text' "$work/result.err" || fail "result did not say why: $(cat "$work/result.err")"

copy_in_program
wait_for result_is "$("$tool" evaluate "$second")" ||
  fail "the program's evaluations differ from evaluate's for the sent sheet"
# Copy offers the evaluations as RTF and HTML tables too, and result prints
# the same tables from the text.
for flavour in rtf html; do
  "$tool" result --$flavour >"$work/result.$flavour" || fail "result --$flavour exited with $?"
  xclip -o -selection clipboard -t text/$flavour | cmp -s - "$work/result.$flavour" ||
    fail "the clipboard's text/$flavour differs from result --$flavour"
done
grep -q '<td>素点合計</td><td>評価</td>' "$work/result.html" || fail "result --html holds no result table"

# CP932 with CR LF from standard input; --exact gives Copy's bytes exactly.
cp932=$data/two_classes_sheet.cp932.txt
"$tool" send - <"$cp932" || fail "send from standard input exited with $?"
copy_in_program
"$tool" evaluate --exact "$cp932" >"$work/expected.exact"
wait_for bash -c "'$tool' result --exact >'$work/result.exact' && cmp -s '$work/result.exact' '$work/expected.exact'" ||
  fail "result --exact differs from evaluate --exact"

# CSV: quoted cells holding commas and doubled quotes.
csv=$work/grades.csv
printf '%s\r\n' '"二学期, 一年"' '"国語","数学 ""A"""' '50,50' '40,45' '30,20' '12,50' >"$csv"
"$tool" send "$csv" || fail "send of a CSV file exited with $?"
copy_in_program
wait_for result_is "$("$tool" evaluate "$csv" | tr -d '\r')" ||
  fail "the program's evaluations differ from evaluate's for the CSV file"

# A CSV cell holding a TAB is refused before the program is asked.
tab_csv=$work/tab.csv
printf '"title"\na,b\n"50\t1",50\n' >"$tab_csv"
status=0
"$tool" send "$tab_csv" 2>"$work/tab.err" || status=$?
[[ $status == 2 ]] || fail "send of a CSV file with a TAB cell exited with $status"
[[ "$(cat "$work/tab.err")" == "dazezed-sheet: $tab_csv: row 3, column 1: the cell holds a TAB, which a score sheet cannot carry" ]] ||
  fail "the TAB cell's message: $(cat "$work/tab.err")"

# No result text of the program's on the clipboard.
printf 'just some text\n' | xclip -selection clipboard -i
status=0
"$tool" result 2>"$work/result.err" || status=$?
[[ $status == 3 ]] || fail "result without a result text exited with $status"

# Without a display both say so.
for subcommand in "result" "send $second"; do
  status=0
  # shellcheck disable=SC2086
  env -u DISPLAY "$tool" $subcommand 2>"$work/nodisplay.err" || status=$?
  [[ $status == 2 ]] || fail "$subcommand without a display exited with $status"
  grep -q 'no X display' "$work/nodisplay.err" || fail "$subcommand without a display did not say so"
done

# The program ends (asking to transfer the evaluations of the sheet it took
# last); a send then starts it and it takes the sheet. (A first run shows no
# refusal, so the refused sheet comes in this second run.)
"$tool" send "$second" || fail "send before the end exited with $?"
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_for xdotool search --onlyvisible --name 'ノクサの終了'
xdotool key Return
wait_for bash -c "! kill -0 $program_pid"
wait "$program_pid" || true
"$tool" send "$sheet" || fail "send with no program running exited with $?"
started=$(pgrep -x -f "$work/prog/dazezed") || fail "send started no program"
trap 'kill $started 2>/dev/null || true; cleanup' EXIT
for fd in 0 1 2; do
  [[ "$(readlink "/proc/$started/fd/$fd")" == /dev/null ]] || fail "the program holds send's stream $fd"
done
wait_for main_window
window=$(main_window)
copy_in_program
wait_for result_is "$("$tool" evaluate "$sheet")" ||
  fail "the started program's evaluations differ from evaluate's"

# A refused sheet: the program shows its message, send reports the status
# as evaluate does.
refused=$work/refused.txt
printf 'a\tb\n50\t50\n60\t10\n' >"$refused"
expected_refusal=$("$tool" evaluate "$refused" 2>&1 >/dev/null | head -n 1) || true
send_in_background "$refused"
wait_for xdotool search --onlyvisible --name '読込みミス'
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '読込みミス' | head -n 1)"
xdotool key Return
status=$(send_status)
[[ $status == 3 ]] || fail "send of a refused sheet exited with $status"
[[ "$(head -n 1 "$work/send.err")" == "$expected_refusal" ]] ||
  fail "the refusal line '$(head -n 1 "$work/send.err")' is not '$expected_refusal'"
# With no keeper to hand the sheet to, send serves it itself while the
# program reads it.
rm "$work/prog/dazezed-clipboard-keeper"
! command -v dazezed-clipboard-keeper >/dev/null || fail "a keeper is on PATH"
"$tool" send "$second" || fail "send without a keeper exited with $?"
copy_in_program
wait_for result_is "$("$tool" evaluate "$second")" ||
  fail "the program's evaluations differ from evaluate's for the sheet sent without a keeper"
echo "companion session passed"
