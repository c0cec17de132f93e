#!/usr/bin/env bash
# Runs a command on a display of its own: a fresh Xvfb server on the first free display number,
# Qt's xcb platform, no window manager. The command's exit code is this script's.
#   with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp -noreset \
  >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT

# Xvfb writes the display number it took, followed by a newline, once it accepts clients.
read -r -t 30 -u "$displayfd" display_number
exec {displayfd}>&-

export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
