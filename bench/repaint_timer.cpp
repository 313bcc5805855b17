// Times one repaint of a running program's window, seen from outside: runs
// a command that sends the window a key (xdotool key ctrl+v, a paste), and
// measures to the first damage on the window (X Damage extension) from the
// key's arrival at the window and from the creation of the first new
// top-level window after it (the distribution window a paste makes again
// once the sheet is read, just before the main window is invalidated).
// Prints "<ms from the key> <ms from the new window> <damaged pixels>"; the
// second is -1 when no window was made.
// Usage: repaint_timer WINDOW_ID COMMAND [ARGUMENTS...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "child_launch.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(30);

bool WaitForEvent(Display* display) {
  if (XPending(display) > 0) return true;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  return poll(&connection, 1, 1000) > 0 || XPending(display) > 0;
}

struct TRepaint {
  double fromKey;
  double fromNewWindow;
  long pixels;
};

double MillisecondsBetween(TClock::time_point from, TClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Waits for the key on the window, then for the damage that follows it.
std::optional<TRepaint> WatchRepaint(Display* display, int damageEvent) {
  std::optional<TClock::time_point> keyAt, createdAt;
  const TClock::time_point giveUp = TClock::now() + kGiveUpAfter;
  while (TClock::now() < giveUp) {
    if (!WaitForEvent(display)) continue;
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == KeyPress && !keyAt) {
      keyAt = TClock::now();
    } else if (event.type == CreateNotify && keyAt && !createdAt) {
      createdAt = TClock::now();
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      XDamageSubtract(display, damage.damage, None, None);
      if (keyAt) {
        const TClock::time_point now = TClock::now();
        return TRepaint{MillisecondsBetween(*keyAt, now),
                        createdAt ? MillisecondsBetween(*createdAt, now) : -1.0,
                        long{damage.area.width} * damage.area.height};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: repaint_timer WINDOW_ID COMMAND [ARGUMENTS...]\n";
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  Display* display = XOpenDisplay(nullptr);
  int damageEvent = 0, damageError = 0;
  if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::cerr << "repaint_timer: no X display with the Damage extension\n";
    return 2;
  }
  XSelectInput(display, window, KeyPressMask);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XDamageCreate(display, window, XDamageReportNonEmpty);
  XSync(display, False);
  // What was damaged before the key does not count.
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == damageEvent + XDamageNotify)
      XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent&>(event).damage, None, None);
  }
  const pid_t command = Launch(argv + 2);
  const std::optional<TRepaint> repaint = WatchRepaint(display, damageEvent);
  waitpid(command, nullptr, 0);
  XCloseDisplay(display);
  if (!repaint) {
    std::cerr << "repaint_timer: no key and repaint within " << kGiveUpAfter.count() << " s\n";
    return 1;
  }
  std::printf("%.2f %.2f %ld\n", repaint->fromKey, repaint->fromNewWindow, repaint->pixels);
  return 0;
}
