# The program opens its window on a real display and stays up.
source "$(dirname "$0")/lib.sh"
start_program "$1"
read -r x y w h < <(window_geometry "$main_window")
((w > 0 && h > 0)) || fail "the main window has no size: ${w}x${h}"
sleep 1
expect_alive "one second after start"
echo "window at $x,$y, ${w}x${h}"
