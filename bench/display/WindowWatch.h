// Watches another process's top-level window on an X display from outside: when it appears, when
// it has the input focus, and every repaint of it (the X Damage extension reports each drawing
// into the window). Injects keys and clicks through XTEST, as a user's keyboard and mouse would.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

// The repaints that followed an input, until the window stayed quiet.
struct Repaints {
  int count = 0;              // damage reports
  long pixels = 0;            // the reports' areas added up
  Clock::time_point first{};  // time of the first report
  Clock::time_point last{};   // time of the last report: the window's last repaint
};

class WindowWatch {
 public:
  // Opens the display of $DISPLAY; throws unless it has XTEST and Damage.
  WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;
  ~WindowWatch();

  // The key that types `keysym`: its own key, or else a key without symbols given it. Call before
  // launching, so that the program reads the keyboard map with it.
  KeyCode Bind(KeySym keysym);

  // Repaints of a text cursor inside `box` (of the window) are not counted: a blinking cursor
  // repaints on its own.
  void IgnoreCaretIn(XRectangle box);

  // Starts the program and waits for its first top-level window to be mapped. Returns the launch
  // time.
  Clock::time_point Launch(const std::vector<std::string>& command);
  // Ends the launched program and waits for it.
  void Stop();

  // Waits until the window has had the input focus and then no repaint for `quiet`, and with
  // `repaint` until it has repainted at all (a busy machine can hold the program back for longer
  // than `quiet`); returns the repaints since the last call (or since the window was mapped).
  Repaints WaitUntilQuiet(std::chrono::milliseconds quiet, bool repaint = false);

  // A key press and release; returns the time of the press.
  Clock::time_point Key(KeyCode code);
  // A click of the left button at a point of the window's inside.
  void Click(int x, int y);

 private:
  // Notes a focus change or a repaint of the window; true for a repaint.
  bool Handle(const XEvent& event);
  // The next event, or false when none comes before `until`.
  bool NextEvent(XEvent& event, Clock::time_point until);

  Display* display_;
  int damageEvent_ = 0;
  int damageError_ = 0;
  pid_t pid_ = -1;
  Window window_ = 0;
  Damage damage_ = 0;
  bool focused_ = false;
  Repaints pending_;
  XRectangle caretBox_{};
};
