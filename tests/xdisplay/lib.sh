# Helpers for the scripts of this folder, sourced by each. The program's path is $1 of the script.
set -euo pipefail

program_pid=
main_window=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the program and waits until its main window is mapped; sets program_pid and main_window.
start_program() {
  "$1" &
  program_pid=$!
  main_window=$(xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
  [ -n "$main_window" ] || fail "the program showed no window"
  trap 'kill "$program_pid" 2>/dev/null || true' EXIT
}

# Fails unless the program is still running.
expect_alive() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program died ($*)"
}

# Prints "X Y WIDTH HEIGHT" of a window, in root coordinates.
window_geometry() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
}
