# The splitter on a real display: closing the left pane by a drag, reopening it by a drag from the
# window's left edge and resizing the window, in turn, leave the left pane the width dragged and
# the splitter and the right pane directly beside it. Read from the window's pixels: on a row
# through the text pane, the left pane's outline ends with its frame's right edge, the 3-pixel
# splitter follows, and then the text pane's frame and background.
source "$(dirname "$0")/lib.sh"
start_program "$1"
window_row=$2
splitter_width=3

# The colours of a row of the window a little above the bottom bar, one a line.
pane_row() {
  local height
  height=$(window_geometry "$main_window" | awk '{print $4}')
  "$window_row" "$main_window" $((height - 25 - 40))
}

# The layout as the program starts: the left pane 220 pixels wide.
sleep 0.5
mapfile -t start < <(pane_row)
outline_edge=${start[219]}
splitter_colour=${start[220]}
pane_colour=${start[$((${#start[@]} - 30))]}
pane_frame=0
while [ "${start[$((220 + splitter_width + pane_frame))]}" != "$pane_colour" ]; do
  pane_frame=$((pane_frame + 1))
  ((pane_frame < 10)) || fail "no text pane right of the splitter at start"
done

# Whether the row shows a left pane `width` pixels wide, the splitter right of it and the text
# pane from there on.
layout_is() {
  local width=$1 row x
  mapfile -t row < <(pane_row)
  if ((width > 0)); then [ "${row[$((width - 1))]}" = "$outline_edge" ] || return 1; fi
  for ((x = width; x < width + splitter_width; ++x)); do
    [ "${row[$x]}" = "$splitter_colour" ] || return 1
  done
  x=$((width + splitter_width + pane_frame))
  [ "${row[$x]}" = "$pane_colour" ] && [ "${row[$((x - 1))]}" != "$pane_colour" ]
}

expect_layout() {
  local width=$1 what=$2
  for _ in $(seq 30); do
    layout_is "$width" && return 0
    sleep 0.1
  done
  fail "after $what the left pane is not $width pixels wide with the splitter beside it"
}

# A drag of the splitter with the left button, pressed one pixel into it at window x `from`,
# released at window x `to`.
drag() {
  local from=$1 to=$2 y
  y=$(($(window_geometry "$main_window" | awk '{print $4}') / 2))
  xdotool mousemove --window "$main_window" "$from" "$y" mousedown 1
  xdotool mousemove --window "$main_window" $(((from + to) / 2)) "$y"
  xdotool mousemove --window "$main_window" "$to" "$y" mouseup 1
}

resize() {
  xdotool windowsize --sync "$main_window" "$1" "$2"
}

drag 221 20
expect_layout 0 "a drag of the splitter to the left edge"
drag 1 151
expect_layout 150 "a drag from the left edge to x 150"
drag 151 10
expect_layout 0 "a second close"
resize 1000 600
expect_layout 0 "a resize with the pane closed"
drag 1 301
expect_layout 300 "a resize and a drag from the left edge to x 300"
resize 700 450
expect_layout 300 "a resize with the pane open"
drag 301 241
expect_layout 240 "a drag to x 240"
expect_alive "the drags and resizes"
