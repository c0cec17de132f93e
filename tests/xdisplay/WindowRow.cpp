// Prints the colours of one row of pixels of a window, one "RRGGBB" a line from its left edge,
// for the scripts of this folder to find where a control begins.
//   window_row WINDOW-ID Y
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_row WINDOW-ID Y\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_row: no display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int y = std::atoi(argv[2]);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || y < 0 || y >= attributes.height) {
    std::fprintf(stderr, "window_row: no row %d in window %s\n", y, argv[1]);
    return 1;
  }
  XImage* row = XGetImage(display, window, 0, y, attributes.width, 1, AllPlanes, ZPixmap);
  if (!row) {
    std::fprintf(stderr, "window_row: the row cannot be read\n");
    return 1;
  }
  for (int x = 0; x < attributes.width; ++x) {
    std::printf("%06lX\n", XGetPixel(row, x, 0) & 0xFFFFFF);
  }
  XDestroyImage(row);
  XCloseDisplay(display);
  return 0;
}
