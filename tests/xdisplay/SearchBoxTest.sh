# 1 MB of random bytes pasted into the search box in each search mode: the program comes to rest
# with the focus in the box (its CPU time stands still); moving the caret, selecting by keys or by
# a double click, editing the text (typing, deleting, undoing, a middle-button paste), clicking into
# the box and choosing a mode each take a moment, not a laying out of the whole text; a copy puts
# the selected text on the clipboard; and a Clear empties the box again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clipboard.sh"
huge=$(mktemp)
head -c 1000000 /dev/urandom >"$huge"

start_program "$1"
read -r wx wy _ _ < <(window_geometry "$main_window")
offer_selection clipboard UTF8_STRING "$huge"

# Fails unless the program uses almost no CPU time (under 5 %) for two seconds.
expect_at_rest() {
  local before after
  before=$(cpu_ticks "$1")
  sleep 2
  after=$(cpu_ticks "$1")
  ((after - before < 10)) || fail "busy at rest ($1): $((after - before)) ticks in 2 s"
}

# An edit of the long text converts it whole to code page 932 for the change handler: about 50 ms,
# 130 ms in the sanitizer build and up to 450 ms there while every core is busy with other tests.
# Laying the whole text out again, as Qt's own edit does after each edit, took 650 to 1,200 ms.
edit_limit=800

for mode in 160 211 266; do
  xdotool mousemove $((wx + mode)) $((wy + 428)) click 1
  xdotool mousemove $((wx + 85)) $((wy + 428)) click 1
  wait_idle "choosing the mode at x=$mode"
  started=$(date +%s%N)
  xdotool key ctrl+v
  # Off the box, whose hint would come and go.
  xdotool mousemove $((wx + 500)) $((wy + 200))
  # The paste waits for the clipboard's owner between its pieces: a quiet second is the end.
  wait_idle "pasting in the mode at x=$mode" 120 1
  echo "mode at x=$mode: at rest $((($(date +%s%N) - started) / 1000000)) ms after the paste"
  expect_at_rest "the search box holding the pasted text, mode at x=$mode"
  expect_quick "End, mode at x=$mode" 300 xdotool key End
  expect_quick "Home, mode at x=$mode" 300 xdotool key Home
  expect_quick "Shift+End, mode at x=$mode" 300 xdotool key shift+End
  expect_quick "Shift+Left, mode at x=$mode" 300 xdotool key shift+Left
  expect_quick "Shift+Home, mode at x=$mode" 300 xdotool key shift+Home
  expect_quick "Ctrl+A, mode at x=$mode" 300 xdotool key ctrl+a
  expect_quick "End, mode at x=$mode" 300 xdotool key End
  expect_quick "a typed letter, mode at x=$mode" "$edit_limit" xdotool key a
  expect_quick "Backspace, mode at x=$mode" "$edit_limit" xdotool key BackSpace
  expect_quick "Ctrl+Left, mode at x=$mode" 300 xdotool key ctrl+Left
  expect_quick "Ctrl+Right, mode at x=$mode" 300 xdotool key ctrl+Right
  expect_quick "Left, then Delete, mode at x=$mode" "$edit_limit" xdotool key Left Delete
  expect_quick "Ctrl+Backspace, mode at x=$mode" "$edit_limit" xdotool key ctrl+BackSpace
  expect_quick "Ctrl+Z, mode at x=$mode" "$edit_limit" xdotool key ctrl+z
  expect_quick "Ctrl+Shift+Left, mode at x=$mode" 300 xdotool key ctrl+shift+Left
  expect_quick "Ctrl+C, mode at x=$mode" 300 xdotool key ctrl+c
  copied=$(xclip -o -selection clipboard | od -An -tx1)
  [ -n "$copied" ] && [ "$copied" = "$(xclip -o -selection primary | od -An -tx1)" ] ||
    fail "Ctrl+C put \"$copied\" on the clipboard, not the selected text (mode at x=$mode)"
  expect_quick "Delete of the selection, mode at x=$mode" "$edit_limit" xdotool key Delete
  expect_quick "a middle-button paste, mode at x=$mode" "$edit_limit" \
    xdotool mousemove $((wx + 85)) $((wy + 428)) click 2 mousemove $((wx + 500)) $((wy + 200))
  expect_quick "a double click into the box, mode at x=$mode" 300 \
    xdotool mousemove $((wx + 60)) $((wy + 428)) click --repeat 2 --delay 80 1 \
    mousemove $((wx + 500)) $((wy + 200))
  expect_quick "a click into the box, mode at x=$mode" 300 \
    xdotool mousemove $((wx + 85)) $((wy + 428)) click 1 mousemove $((wx + 500)) $((wy + 200))
  expect_quick "choosing the mode at x=$mode again" 300 \
    xdotool mousemove $((wx + mode)) $((wy + 428)) click 1 mousemove $((wx + 500)) $((wy + 200))
  # The word moves to another carrier, hidden, which shows no text.
  other=$((mode == 266 ? 160 : mode == 211 ? 266 : 211))
  expect_quick "choosing the mode at x=$other with the text" 100 \
    xdotool mousemove $((wx + other)) $((wy + 428)) click 1 mousemove $((wx + 500)) $((wy + 200))
  xdotool mousemove $((wx + 16)) $((wy + 428)) click 1
  wait_idle "Clear"
done
expect_alive "the end"
rm -f "$huge"
