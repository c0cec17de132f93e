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

# Waits until the program has used no CPU time for QUIET seconds (default a fifth of a second: it
# has handled its input and is idle), or fails after SECONDS (default 60) naming WHAT it waited for.
wait_idle() {
  local what=$1 limit=${2:-60} quiet=${3:-0.2} before after start=$SECONDS
  after=$(cpu_ticks "$what")
  while :; do
    sleep "$quiet"
    before=$after
    after=$(cpu_ticks "$what")
    [ "$after" != "$before" ] || return 0
    ((SECONDS - start < limit)) || fail "the program stays busy ($what)"
  done
}

# Prints the CPU time the program has used so far, in clock ticks; fails when it died (after WHAT).
cpu_ticks() {
  expect_alive "$1"
  awk '{print $14 + $15}' "/proc/$program_pid/stat"
}

# Prints "X Y WIDTH HEIGHT" of a window, in root coordinates.
window_geometry() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
}

# Runs COMMAND... (an action on the program), waits until the program is idle again and fails
# unless it used at most LIMIT milliseconds of CPU time for it (CPU time, not the wall clock, so
# that a busy machine does not fail it); prints the time used, naming WHAT.
expect_quick() {
  local what=$1 limit=$2 before used
  shift 2
  before=$(cpu_ticks "$what")
  "$@"
  wait_idle "$what"
  used=$((($(cpu_ticks "$what") - before) * 1000 / $(getconf CLK_TCK)))
  echo "$what: $used ms of CPU time"
  ((used <= limit)) || fail "$what took $used ms of CPU time (at most $limit ms)"
}
