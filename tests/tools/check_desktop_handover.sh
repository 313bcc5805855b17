#!/usr/bin/env bash
# dazezed-sheet hands send and result, with their arguments, to the desktop
# helper in the folder of its real path (also when started through a link
# in another folder, as bin/dazezed-sheet is installed), says so in one line
# when the helper is missing, and lists every subcommand in its usage.
# Usage: check_desktop_handover.sh DAZEZED_SHEET
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/program" "$work/bin"
cp "$1" "$work/program/dazezed-sheet"
ln -s ../program/dazezed-sheet "$work/bin/dazezed-sheet"
fail() { echo "hand-over: $*" >&2; exit 1; }

status=0
"$work/bin/dazezed-sheet" send grades.csv 2>"$work/err" || status=$?
[[ $status == 2 ]] || fail "a missing helper gave exit code $status"
[[ "$(wc -l <"$work/err")" == 1 ]] || fail "a missing helper is not one line: $(cat "$work/err")"
grep -q "^dazezed-sheet: send needs $work/program/dazezed-sheet-desktop, " "$work/err" ||
  fail "the line does not name the helper in the program folder: $(cat "$work/err")"

# The helper stands in as a script that shows what it was given.
printf '#!/bin/sh\nprintf "%%s|" "$@"\nexit 5\n' >"$work/program/dazezed-sheet-desktop"
chmod +x "$work/program/dazezed-sheet-desktop"
for args in "send --csv -" "result --exact" "send a b"; do
  status=0
  # shellcheck disable=SC2086
  given=$("$work/bin/dazezed-sheet" $args) || status=$?
  [[ $status == 5 ]] || fail "$args: the helper's exit code came back as $status"
  [[ "$given" == "$(printf '%s|' $args)" ]] || fail "$args: the helper was given '$given'"
done

"$work/bin/dazezed-sheet" --help >"$work/help"
status=0
"$work/bin/dazezed-sheet" sort 2>"$work/unknown" || status=$?
[[ $status == 2 ]] || fail "an unknown subcommand gave exit code $status"
for subcommand in evaluate send result; do
  grep -q "dazezed-sheet $subcommand " "$work/help" || fail "--help does not list $subcommand"
  grep -q "dazezed-sheet $subcommand " "$work/unknown" ||
    fail "the unknown subcommand's usage does not list $subcommand"
done
echo "hand-over checked"
