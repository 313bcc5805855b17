#!/usr/bin/env bash
# Ctrl+C in the terminal that started the program (SIGINT) ends it as SIGTERM
# does, on a real X display (Xvfb): exit status 0, the settings file written,
# the instance socket removed.
# Usage: interrupt_session.sh PROGRAM_FOLDER DAZEZED_SHEET SHEET
set -euo pipefail

program_folder=$1 sheet=$3
source "$(dirname "$0")/x11_session.sh"

fail() { echo "$*" >&2; exit 1; }
socket=$XDG_RUNTIME_DIR/TNoksWin

# A job of its own, as in an interactive shell: a script's background job
# would start with SIGINT ignored.
set -m
start_program "$sheet"
set +m
put_away_first_help
[[ -S "$socket" ]] || fail "the program does not listen on $socket"
[[ ! -e "$work/prog/dazezed.INI" ]] || fail "a settings file before the end"
signal_ends_program INT
[[ ! -e "$socket" ]] || fail "the socket was left behind"
echo "interrupt session passed"
