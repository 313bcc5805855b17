# Sourced by the end-to-end sessions: the program copied into a private
# folder with private HOME, XDG and runtime folders, an X display of its own
# (Xvfb), a bounded wait, and the program's first start on that display.
# Expects program_folder to be set; with window_manager=openbox set too, a
# window manager runs on the display; screen_size sets the screen's pixels
# (1280x1024x24 unless set). The desktop's scale variables are cleared, so
# the display alone decides the device scale. Exits 77 (skipped) when a
# needed tool is missing.
for tool in Xvfb xdotool xclip ${window_manager:-}; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cleanup() {
  pkill -P $$ 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  pkill -f "$work/prog/dazezed-clipboard-keeper" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/prog" "$work/home" "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$program_folder"/dazezed "$program_folder"/dazezed-clipboard-keeper \
  "$program_folder"/dazezed.HLP "$work/prog/"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS GDK_SCALE QT_FONT_DPI

# Xvfb writes its display number once it accepts clients. It keeps its state
# when the last client leaves, as a desktop's server does, so that resources
# set with xrdb before the program starts stay.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 "${screen_size:-1280x1024x24}" -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" number
export DISPLAY=":$number"

# Waits until a command succeeds, at most 30 seconds by the clock (not by a
# count of tries: on a loaded machine one try of a screenshot check can take
# a good part of a second).
wait_for() {
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "timed out waiting for: $*" >&2
  return 1
}

# A window manager announces itself on the root window once it manages.
if [[ -n "${window_manager:-}" ]]; then
  "$window_manager" --sm-disable >"$work/window-manager.log" 2>&1 &
  wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
fi

main_window() { xdotool search --onlyvisible --name 'ノクサ for Win32' | head -n 1; }

# The first start's help window opens over the graph: puts it away.
put_away_first_help() {
  wait_for xdotool search --onlyvisible --name 'ノクサ入門'
  xdotool windowunmap --sync "$(xdotool search --onlyvisible --name 'ノクサ入門' | head -n 1)"
}

# Puts the sheet $1 on the clipboard and starts the program on the display
# (program_pid).
launch_program() {
  xclip -selection clipboard -i <"$1"
  "$work/prog/dazezed" >"$work/run.log" 2>&1 &
  program_pid=$!
}

# A first start: the user-name dialog comes before the main window.
answer_the_name_dialog() {
  wait_for xdotool search --onlyvisible --class dazezed
  xdotool type --delay 20 'Sensei'
  xdotool key Return
}

# Starts the program with the sheet $1 on the clipboard and answers the
# user-name dialog; window is the main window once shown.
start_program() {
  launch_program "$1"
  answer_the_name_dialog
  wait_for main_window
  window=$(main_window)
}

# The program started from this session's program folder, by its process id.
running_program() { pgrep -x -f "$work/prog/dazezed"; }

# Ends the program as the teacher does, with Alt+F4 on the main window
# ($window), answering its question about transferring the evaluations when
# it asks.
exit_program() {
  local pid
  pid=$(running_program)
  xdotool windowfocus --sync "$window"
  xdotool key alt+F4
  wait_for bash -c "! kill -0 $pid 2>/dev/null || xdotool search --onlyvisible --name 'ノクサの終了'"
  if xdotool search --onlyvisible --name 'ノクサの終了' >/dev/null 2>&1; then
    xdotool key Return
  fi
  wait_for bash -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end"
}

# Sends SIG$1 to the program and checks that it ended with status 0 and
# wrote its settings file, as at a normal end.
signal_ends_program() {
  kill -"$1" "$program_pid"
  local status=0
  wait "$program_pid" || status=$?
  ((status == 0)) || fail "SIG$1 ended the program with status $status"
  [[ "$(head -n 1 "$work/prog/dazezed.INI" | iconv -f CP932 -t UTF-8 | tr -d '\r')" == 'ノクサ for Win32 Version 3.11a' ]] ||
    fail "the settings file was not written"
}
