# Sourced by the benchmarks that drive one running program: a private Xvfb,
# the program copied into a folder of its own with a settings file (no first
# run) and fresh HOME and XDG folders, and two sheets of different shapes to
# paste in turn. Expects build (a build directory) to be set, and program
# when another build of the program is to be driven; DAZEZED_SCALE,
# when set, is the device scale the program is started at.
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 "${screen_size:-1280x1024x24}" -nolisten tcp \
  >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" number
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
unset GDK_SCALE QT_FONT_DPI

prog=$work/prog
mkdir -p "$work"/{home,config,data,cache,state,runtime} "$prog"
chmod 700 "$work"/runtime
program=${program:-$build/bin/dazezed}
cp "$program" "$prog/dazezed"
[[ -d $(dirname "$program")/dazezed.HLP ]] && cp -r "$(dirname "$program")/dazezed.HLP" "$prog/"
title=$(printf 'ノクサ for Win32 Version 3.11a' | iconv -f UTF-8 -t CP932)
settings_lines=("$title" 0 0 640 734 50 240 13 0 Sensei 10 24 38 24 7
  5 9 15 19 19 15 9 5 2 2 null 0 calc.exe 9 2 '' 1)
printf '%s\r\n' "${settings_lines[@]}" >"$prog/dazezed.INI"

sheets=("$work/sheet0" "$work/sheet1")
printf '題\n国語\t数学\n50\t50\n40\t45\n30\t20\n12\t50\n' >"${sheets[0]}"
{
  printf '題\n点\n100\n'
  for ((i = 0; i < 200; ++i)); do echo $((i % 101)); done
} >"${sheets[1]}"

distribution() { xdotool search --onlyvisible --name '段階評価モード' 2>/dev/null | head -n 1; }
wait_for() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || { echo "timed out waiting for: $*" >&2; exit 1; }
    sleep 0.01
  done
}
has_window() { [[ -n $(distribution) ]]; }
window_changed() {
  local now
  now=$(distribution)
  [[ -n $now && $now != "$1" ]]
}

# Starts the program on the first sheet; main is its main window once shown.
start_program() {
  xclip -selection clipboard -i <"${sheets[0]}"
  (cd "$prog" && HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime \
    exec env ${DAZEZED_SCALE:+QT_SCALE_FACTOR=$DAZEZED_SCALE} "$prog/dazezed") >"$work/run.log" 2>&1 &
  program_pid=$!
  wait_for has_window
  main=$(xdotool search --onlyvisible --name 'ノクサ for Win32' | head -n 1)
}

# Puts the next sheet on the clipboard and pastes it with the command given
# (by default xdotool's Ctrl+V); returns once the paste has ended.
paste_round() {
  local before
  before=$(distribution)
  xclip -selection clipboard -i <"${sheets[$1 % 2]}"
  xdotool windowfocus --sync "$main"
  "${@:2}"
  wait_for window_changed "$before"
}
