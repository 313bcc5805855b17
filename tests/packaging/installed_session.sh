#!/usr/bin/env bash
# The installed program on a real X display (Xvfb), started through its link
# in bin from a copy of the installed tree that is made read-only, with a
# sheet on the clipboard and a stand-in web browser: the graph and the
# distribution window show, サポート情報 hands the shipped support page to
# the browser with no error box, Copy gives the evaluations, Qt's print
# support is mapped only once Ctrl+P prints a PDF file, and after the
# end the settings file lies in the user's folder and nowhere else, nothing
# under the prefix has changed, and no desktop entry of the program's own
# was written.
# Usage: installed_session.sh ROOT PREFIX SHEET
set -euo pipefail

root=$1 prefix=$2 sheet=$3
program_folder=$root$prefix/lib/dazezed
source "$(dirname "$0")/../e2e/x11_session.sh"

installed=$work/installed
cp -a "$root" "$installed"
tree() { (cd "$installed" && find . -printf '%p %y %s %l\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(tree)
chmod -R a-w "$installed"
trap 'chmod -R u+w "$installed" 2>/dev/null; cleanup' EXIT

# The stand-in browser notes the page it is asked to open.
mkdir -p "$XDG_DATA_HOME/applications"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$work" >"$work/browser"
chmod +x "$work/browser"
printf '[Desktop Entry]\nType=Application\nName=Browser\nExec=%s %%f\nMimeType=text/html;\n' \
  "$work/browser" >"$XDG_DATA_HOME/applications/stand-in-browser.desktop"
printf '[Default Applications]\ntext/html=stand-in-browser.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"

fail() { echo "installed session: $*" >&2; cat "$work/run.log" >&2; exit 1; }
clipboard_is() { [[ "$(xclip -selection clipboard -o 2>/dev/null)" == "$1" ]]; }
main_window() { xdotool search --onlyvisible --name 'ノクサ for Win32' | head -n 1; }
page_opened() { grep -qx "$installed$prefix/lib/dazezed/dazezed.html" "$work/opened"; }
expected=$("$installed$prefix/bin/dazezed-sheet" evaluate "$sheet")

xclip -selection clipboard -i <"$sheet"
(cd "$work/home" && exec "$installed$prefix/bin/dazezed") >"$work/run.log" 2>&1 &
program_pid=$!
answer_the_name_dialog
wait_for main_window
window=$(main_window)
wait_for xdotool search --onlyvisible --name '段階評価モード'
# The first start's help window, from the pages beside the program.
wait_for xdotool search --onlyvisible --name 'ノクサ入門'
xdotool windowunmap --sync "$(xdotool search --onlyvisible --name 'ノクサ入門' | head -n 1)"

xdotool windowfocus --sync "$window"
xdotool key alt+h s
wait_for page_opened
# An error box would be modal: Copy would then never reach the main window.
xdotool windowfocus --sync "$window"
xdotool key ctrl+c
wait_for clipboard_is "$expected"

# Nothing is printed yet, so neither Qt's print support nor CUPS is mapped.
# Ctrl+P prints at once, without a printer into the PDF file asked for: the
# printing module comes from the installed program folder, and with it Qt's
# print support.
maps=/proc/$program_pid/maps
! grep -q 'libQt6PrintSupport\|libcups' "$maps" || fail "Qt's print support is mapped at start"
xdotool windowfocus --sync "$window"
xdotool key ctrl+p
wait_for xdotool search --onlyvisible --name 'PDF ファイルへ印刷'
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name 'PDF ファイルへ印刷' | head -n 1)"
xdotool key ctrl+a
xdotool type --delay 20 "$work/graph.pdf"
xdotool key Return
wait_for test -s "$work/graph.pdf"
grep -q "$prefix/lib/dazezed/dazezed-printing.so" "$maps" || fail "no printing module mapped"
grep -q libQt6PrintSupport "$maps" || fail "Qt's print support is not mapped after printing"
wait_for bash -c "! xdotool search --onlyvisible --name '印刷中'"

# The evaluations were copied: the end asks nothing.
xdotool key alt+F4
wait_for bash -c "! kill -0 $program_pid"
wait "$program_pid"

settings=$(cd "$work" && find . -name 'dazezed.INI*')
[[ "$settings" == "./config/dazezed/dazezed.INI" ]] ||
  fail "settings files at: ${settings:-nowhere}"
chmod -R u+w "$installed"
[[ "$(tree)" == "$before" ]] || fail "files under the prefix changed: $(diff <(echo "$before") <(tree) | head)"
[[ "$(ls "$XDG_DATA_HOME/applications")" == "stand-in-browser.desktop" ]] ||
  fail "desktop entries written: $(ls "$XDG_DATA_HOME/applications")"
grep -qx 'application/x-dazezed-define=dazezed.desktop' "$XDG_CONFIG_HOME/mimeapps.list" ||
  fail "level files do not open with the installed launcher"
echo "installed session passed"
