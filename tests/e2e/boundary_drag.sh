# Sourced by the sessions that drag boundary 5 of the first start's graph with
# xdotool: the proposal the program made (as the companion computes it), the
# columns of the drag, and the drag itself with the copy that reads the new
# bound back. Expects sheet_tool, sheet, window and sub_window (the
# distribution window) to be set.

# The "階級値" line of a result text: the bounds of levels 10 down to 1.
bounds_line() { grep $'\t階級値\t' | tr -d '\r'; }
bound_changed() { [[ "$(xclip -selection clipboard -o 2>/dev/null | bounds_line)" != "$before" ]]; }
# Pixels of the distribution window in the red of its drag feedback lines.
red_pixels() {
  import -window "$sub_window" png:- 2>/dev/null | convert png:- txt:- | grep -c '#FF0000' || true
}
feedback_shown() { (($(red_pixels) > 0)); }
pointer_warped() { [[ "$(xdotool getmouselocation | sed -n 's/.*y:\([0-9]*\).*/\1/p')" == "$warped_y" ]]; }

# The proposal for the sheet (before, full_mark, bound5) and, for a window $1
# logical pixels wide outside, the logical column of boundary 5 (grab_x), one
# 40 pixels to its right (drop_x) and the raw total there (dropped).
plan_boundary5_drag() {
  before=$("$sheet_tool" evaluate "$sheet" | bounds_line)
  full_mark=$(cut -f3 <<<"$before")
  bound5=$(cut -f8 <<<"$before")
  read -r grab_x drop_x dropped < <(awk -v w="$1" -v f="$full_mark" -v b="$bound5" 'BEGIN {
    s = (w - 20) / f; x = int(b * s + 10); d = x + 40
    print x, d, int(f / (w - 20) * (d - 9)) }')
}

# One motion from screen column $1 to $2 along screen row $3, then a copy
# whose "階級値" line must carry dropped as bound 5. --sync waits until the
# pointer is there, and the red feedback shows the program has taken the
# motion before the button goes up. The press puts the pointer on screen row
# $4, 59 logical pixels above the client bottom, and confines it there; a
# move made before that warp would be undone by it. The confinement is taken
# through the active window: without a window manager that is the one last
# given the focus.
drag_boundary_and_copy() {
  warped_y=$4
  xdotool windowfocus --sync "$window"
  xdotool mousemove --sync "$1" "$3" mousedown 1
  wait_for pointer_warped
  xdotool mousemove --sync "$2" "$3"
  wait_for feedback_shown
  xdotool mouseup 1
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+c
  wait_for bound_changed
  after=$(xclip -selection clipboard -o | bounds_line)
  [[ "$(cut -f8 <<<"$after")" == "$dropped" ]] || {
    echo "boundary 5: expected $dropped after the drop, got: $after" >&2
    exit 1
  }
}
