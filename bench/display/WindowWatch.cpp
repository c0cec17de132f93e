/*
 * Implements the watcher over one Xlib connection. The constructor checks for XTEST and Damage and
 * asks for the root window's child events. Launch forks the program and, from CreateNotify and
 * MapNotify events, takes the first mapped window that is not override-redirect and keeps its
 * Damage object. WaitUntilQuiet drains events through NextEvent and Handle, which add each damage
 * report outside the caret box into pending_; it hands pending_ back and clears it once the window
 * has the focus and has stayed quiet. Key and Click inject the input that leads to such repaints;
 * Stop ends the program and drops its Damage object.
 */
#include "WindowWatch.h"

#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Windows of the other process come and go on their own: a request about one that has just gone
// fails harmlessly.
int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

// A text cursor's repaint is at most this wide; a whole line of text is wider.
constexpr int MaxCaretWidth = 10;

}  // namespace

WindowWatch::WindowWatch() : display_(XOpenDisplay(nullptr)) {
  if (!display_) throw std::runtime_error("cannot open the X display");
  // The handler is set for the whole process, so every X error on any connection returns without
  // ending the program, not only errors about the watched windows.
  XSetErrorHandler(IgnoreErrors);
  int unused[4];
  if (!XTestQueryExtension(display_, &unused[0], &unused[1], &unused[2], &unused[3])) {
    throw std::runtime_error("the X server has no XTEST extension");
  }
  if (!XDamageQueryExtension(display_, &damageEvent_, &damageError_)) {
    throw std::runtime_error("the X server has no Damage extension");
  }
  // SubstructureNotifyMask on the root delivers CreateNotify and MapNotify for top-level windows,
  // which is how Launch finds the program's window.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
}

WindowWatch::~WindowWatch() {
  Stop();
  XCloseDisplay(display_);
}

KeyCode WindowWatch::Bind(KeySym keysym) {
  // A keysym that already has a key uses it; otherwise the highest key code whose symbols are all
  // NoSymbol is given this keysym alone.
  if (const KeyCode code = XKeysymToKeycode(display_, keysym)) return code;
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display_, &first, &last);
  int perCode = 0;
  KeySym* map = XGetKeyboardMapping(display_, first, last - first + 1, &perCode);
  KeyCode spare = 0;
  for (int code = last; code >= first && !spare; --code) {
    bool empty = true;
    for (int i = 0; i < perCode; ++i)
      empty = empty && map[(code - first) * perCode + i] == NoSymbol;
    if (empty) spare = static_cast<KeyCode>(code);
  }
  XFree(map);
  if (!spare) throw std::runtime_error("no free key code to type a character with");
  XChangeKeyboardMapping(display_, spare, 1, &keysym, 1);
  // The sync makes the server hold the new mapping before any program is launched and reads the
  // keyboard map.
  XSync(display_, False);
  return spare;
}

void WindowWatch::IgnoreCaretIn(XRectangle box) {
  caretBox_ = box;
}

Clock::time_point WindowWatch::Launch(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // Pending requests are sent first, so that their time is not counted in the launch.
  XSync(display_, False);
  const Clock::time_point launched = Clock::now();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + command[0]);
  if (pid_ == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Collected damage and focus are reset here, not in Stop, so nothing from an earlier program
  // counts. Reports queued between the mapping and the next WaitUntilQuiet are still counted then.
  pending_ = {};
  focused_ = false;
  std::vector<std::pair<Window, Damage>> candidates;
  XEvent event;
  // The loop needs window_ to be 0 on entry, as the constructor and Stop leave it; it gives up 30
  // seconds after the launch.
  while (!window_) {
    if (!NextEvent(event, launched + std::chrono::seconds(30))) {
      throw std::runtime_error(command[0] + " showed no window");
    }
    if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
      // Watched from its creation, so that no paint after it is mapped is missed.
      const Window created = event.xcreatewindow.window;
      XSelectInput(display_, created, FocusChangeMask);
      candidates.emplace_back(created,
                              XDamageCreate(display_, created, XDamageReportRawRectangles));
    } else if (event.type == MapNotify && !event.xmap.override_redirect) {
      // Candidates created after this map are not in the list; any damage object kept for them
      // would never be destroyed here.
      for (const auto& [candidate, damage] : candidates) {
        if (candidate == event.xmap.window) {
          window_ = candidate;
          damage_ = damage;
        } else {
          XDamageDestroy(display_, damage);
        }
      }
    }
  }
  return launched;
}

void WindowWatch::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  XDamageDestroy(display_, damage_);
  XSync(display_, False);
  window_ = 0;
  damage_ = 0;
}

Repaints WindowWatch::WaitUntilQuiet(std::chrono::milliseconds quiet, bool repaint) {
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(30);
  Clock::time_point until = Clock::now() + quiet;
  XEvent event;
  for (;;) {
    if (NextEvent(event, until)) {
      // Only a counted repaint restarts the quiet period; focus events and dropped reports do not.
      if (Handle(event)) until = Clock::now() + quiet;
      continue;
    }
    // When no FocusIn has been seen, the focus is asked for directly after each quiet period.
    if (!focused_) {
      Window focus = 0;
      int revert = 0;
      XGetInputFocus(display_, &focus, &revert);
      focused_ = focus == window_;
    }
    // Without `repaint` the focus alone ends the wait; with it, at least one counted report is
    // also needed. Otherwise the quiet period starts over, until 30 seconds after the call.
    if (focused_ && (!repaint || pending_.count > 0)) break;
    if (Clock::now() > giveUp)
      throw std::runtime_error("the window never had the focus or a paint");
    until = Clock::now() + quiet;
  }
  const Repaints repaints = pending_;
  pending_ = {};
  return repaints;
}

bool WindowWatch::Handle(const XEvent& event) {
  if (event.type == FocusIn && event.xfocus.window == window_) focused_ = true;
  if (event.type != damageEvent_ + XDamageNotify) return false;
  const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
  // After Stop, damage_ is 0, so late reports of the destroyed object are dropped.
  if (damage.damage != damage_ || !damage_) return false;
  const XRectangle& area = damage.area;
  // A report at most 10 pixels wide lying wholly inside the caret box is taken for the blinking
  // cursor; e.g. a 2-pixel-wide report at x 50 in a box from x 34 to 137 is not counted.
  if (area.width <= MaxCaretWidth && area.x >= caretBox_.x && area.y >= caretBox_.y &&
      area.x + area.width <= caretBox_.x + caretBox_.width &&
      area.y + area.height <= caretBox_.y + caretBox_.height) {
    return false;
  }
  const Clock::time_point now = Clock::now();
  // Widening to long before multiplying keeps large areas from overflowing; a 100 by 20 report
  // adds 2000.
  pending_.pixels += long{area.width} * area.height;
  if (pending_.count++ == 0) pending_.first = now;
  pending_.last = now;
  return true;
}

bool WindowWatch::NextEvent(XEvent& event, Clock::time_point until) {
  for (;;) {
    // Events already read from the socket are returned first; ppoll only sleeps when none is
    // queued, and the loop checks again after it wakes.
    if (XPending(display_)) {
      XNextEvent(display_, &event);
      return true;
    }
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    // The time left is split for ppoll; 1.5 seconds left gives 1 second and 500,000,000
    // nanoseconds.
    const timespec timeout{static_cast<time_t>(nanoseconds / 1000000000),
                           static_cast<long>(nanoseconds % 1000000000)};
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    ppoll(&connection, 1, &timeout, nullptr);
  }
}

Clock::time_point WindowWatch::Key(KeyCode code) {
  // The time is taken before the events are sent; XFlush sends them without waiting for the
  // server.
  const Clock::time_point pressed = Clock::now();
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
  return pressed;
}

void WindowWatch::Click(int x, int y) {
  const Window root = DefaultRootWindow(display_);
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  // XTEST moves the pointer in root coordinates, so the point inside the window is translated
  // first.
  XTranslateCoordinates(display_, window_, root, x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}
