# Middle clicks and Ctrl+V into every editable control of the window, with a clipboard that has
# no owner, an empty one, a foreign one of a non-text type, a foreign text and 1 MB of random
# bytes: the program stays up and comes to rest after each, and an error box that a paste brings
# up is closed again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clipboard.sh"
work=$(mktemp -d)
printf '' >"$work/empty"
printf '\x89PNG\r\n\x1a\n' >"$work/image"
printf '事務' >"$work/word"
head -c 1000000 /dev/urandom >"$work/huge"

start_program "$1"
read -r wx wy _ _ < <(window_geometry "$main_window")

# Clicks BUTTON at X,Y of the window's inner area.
click_at() {
  xdotool mousemove $((wx + $1)) $((wy + $2)) click "$3"
}

# Waits until the program has handled its input (a paste of 1 MB may take long), closes the error
# box that a paste into the size box may have brought up, and fails when the program died.
settle() {
  wait_idle "$1" 180
  local box
  while box=$(error_box) && [ -n "$box" ]; do
    xdotool key Return
    wait_idle "$1, closing the error box" 180
  done
}

# Prints the error box when one is on screen: the program's window with the application's title.
error_box() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w")" != 職業分類 ] || { echo "$w"; return; }
  done
}

# Pastes into the control under X,Y with each kind of clipboard: a middle click, then Ctrl+V (but
# for the huge one).
paste_into() {
  local name=$1 x=$2 y=$3 kind
  for kind in none empty image word huge; do
    case $kind in
      none) drop_selection primary && drop_selection clipboard ;;
      image) offer_selection primary image/png "$work/image" &&
        offer_selection clipboard image/png "$work/image" ;;
      *) offer_selection primary UTF8_STRING "$work/$kind" &&
        offer_selection clipboard UTF8_STRING "$work/$kind" ;;
    esac
    click_at "$x" "$y" 2
    settle "middle click into $name, $kind clipboard"
    # One huge paste per control is enough.
    [ "$kind" != huge ] || continue
    click_at "$x" "$y" 1
    xdotool key ctrl+v
    settle "Ctrl+V into $name, $kind clipboard"
  done
}

# Prints the text of the box under X,Y, as the program gives it to another client after Ctrl+A
# and Ctrl+C.
box_text() {
  click_at "$1" "$2" 1
  xdotool key ctrl+a ctrl+c
  settle "copying the text of the box at $1,$2"
  xclip -o -selection clipboard 2>/dev/null || true
}

# Types TEXT over the whole text of the box under X,Y; then Ctrl+V over that text selected, with a
# clipboard that has no owner and with an empty one, must leave it as it was.
expect_empty_paste_keeps() {
  local name=$1 x=$2 y=$3 text=$4 kind after
  click_at "$x" "$y" 1
  xdotool key ctrl+a
  xdotool type "$text"
  settle "typing into $name"
  for kind in none empty; do
    case $kind in
      none) drop_selection clipboard ;;
      empty) offer_selection clipboard UTF8_STRING "$work/empty" ;;
    esac
    click_at "$x" "$y" 1
    xdotool key ctrl+a ctrl+v
    settle "Ctrl+V over the selected text of $name, $kind clipboard"
    after=$(box_text "$x" "$y")
    [ "$after" = "$text" ] ||
      fail "Ctrl+V ($kind clipboard) over the text of $name made '$text' '$after'"
  done
}

# Opens the in-place editor of the label under X,Y by a slow second click.
edit_label_at() {
  click_at "$1" "$2" 1
  sleep 1
  click_at "$1" "$2" 1
  sleep 1
}

paste_into "the text pane" 500 200
paste_into "the hit-count display" 420 433
paste_into "the size box" 740 429
paste_into "the search box" 85 428
expect_empty_paste_keeps "the search box" 85 428 abc
expect_empty_paste_keeps "the size box" 740 429 12
click_at 16 428 1
settle "Clear"

edit_label_at 40 9
paste_into "the outline's label editor" 40 9
xdotool key Escape

# A search word from a middle click brings up the heading search's list, then the index search's.
offer_selection primary UTF8_STRING "$work/word"
click_at 85 428 2
settle "searching"
edit_label_at 40 30
paste_into "the heading list's label editor" 40 30
xdotool key Escape
click_at 266 428 1
settle "switching to the index search"
edit_label_at 40 30
paste_into "the index list's label editor" 40 30
xdotool key Escape
settle "the end"
rm -rf "$work"
