# A text of 1 MB pasted into the size box: the error box comes up whole on the screen, OK closes
# it, and the program goes on; moving the caret and clicking in the box, which keeps the text, each
# take a moment, not a measuring of the whole text.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clipboard.sh"
huge=$(mktemp)
printf 'abcd %.0s' $(seq 200000) >"$huge"

start_program "$1"
read -r wx wy _ _ < <(window_geometry "$main_window")
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
offer_selection clipboard UTF8_STRING "$huge"
xdotool mousemove $((wx + 740)) $((wy + 429)) click 1
wait_idle "focusing the size box"
started=$(date +%s%N)
xdotool key ctrl+v
box=$(timeout 120 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name '^職業分類$' |
  head -n 1) || fail "no error box"
echo "the error box came up after $((($(date +%s%N) - started) / 1000000)) ms"
wait_idle "showing the error box"
read -r x y w h < <(window_geometry "$box")
echo "error box at $x,$y, ${w}x${h} on a screen of ${screen_width}x${screen_height}"
((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height)) ||
  fail "the error box is not whole on the screen"
xdotool key Return
wait_idle "closing the error box"
[ -z "$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^職業分類$')" ] ||
  fail "OK left the error box up"
expect_quick "End in the size box" 200 xdotool key End
expect_quick "Home in the size box" 200 xdotool key Home
expect_quick "a click into the size box" 200 \
  xdotool mousemove $((wx + 740)) $((wy + 429)) click 1 mousemove $((wx + 500)) $((wy + 200))
expect_alive "after the error box"
rm -f "$huge"
