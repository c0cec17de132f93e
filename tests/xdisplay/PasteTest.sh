# Middle clicks and Ctrl+V into every editable control of the window, with a clipboard that has
# no owner, an empty one, a foreign one of a non-text type and a foreign text: the program stays
# up after each, and an error box that a paste brings up is closed again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clipboard.sh"
work=$(mktemp -d)
printf '' >"$work/empty"
printf '\x89PNG\r\n\x1a\n' >"$work/image"
printf '事務' >"$work/word"

start_program "$1"
read -r wx wy _ _ < <(window_geometry "$main_window")

# Clicks BUTTON at X,Y of the window's inner area.
click_at() {
  xdotool mousemove $((wx + $1)) $((wy + $2)) click "$3"
}

# Waits until the program has handled its input, closes the error box that a paste into the size
# box may have brought up, and fails when the program died.
settle() {
  wait_idle "$1"
  local box
  while box=$(error_box) && [ -n "$box" ]; do
    xdotool key Return
    wait_idle "$1, closing the error box"
  done
}

# Prints the error box when one is on screen: the program's window with the application's title.
error_box() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w")" != 職業分類 ] || { echo "$w"; return; }
  done
}

# Pastes into the control under X,Y with each kind of clipboard: a middle click, then Ctrl+V.
paste_into() {
  local name=$1 x=$2 y=$3 kind
  for kind in none empty image word; do
    case $kind in
      none) drop_selection primary && drop_selection clipboard ;;
      image) offer_selection primary image/png "$work/image" &&
        offer_selection clipboard image/png "$work/image" ;;
      *) offer_selection primary UTF8_STRING "$work/$kind" &&
        offer_selection clipboard UTF8_STRING "$work/$kind" ;;
    esac
    click_at "$x" "$y" 2
    settle "middle click into $name, $kind clipboard"
    click_at "$x" "$y" 1
    xdotool key ctrl+v
    settle "Ctrl+V into $name, $kind clipboard"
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
