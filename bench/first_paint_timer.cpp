// Times a program from its exec to the first paint of its first top-level
// window, seen from outside through the X Damage extension, and reads its
// peak memory (VmHWM) and the processor time its threads have used by then,
// which a busy machine changes less than the time on the clock. Prints
// "<milliseconds> <VmHWM in KiB> <processor milliseconds>" and ends the
// program. With -p FILE it also saves what the window showed at that moment
// as a PPM picture, to check what the first paint drew. With -w NAME it waits
// for the first paint of a window whose title contains NAME (UTF-8) instead,
// to time the graph of a start that opens the distribution window too.
// Usage: first_paint_timer [-v] [-p FILE] [-w NAME] PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "child_launch.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(60);

// A window can be gone before the damage on it is made; that is no fault.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

long PeakMemoryKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// The run time of every thread still alive, from the scheduler's counters.
double ProcessorMilliseconds(pid_t pid) {
  std::error_code error;
  long long nanoseconds = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long running = 0;
    if (schedstat >> running) nanoseconds += running;
  }
  return static_cast<double>(nanoseconds) / 1e6;
}

double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// The window's title as the program set it (_NET_WM_NAME, UTF-8).
std::string WindowTitle(Display* display, Window window) {
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* bytes = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &bytes) == Success &&
      bytes != nullptr) {
    title.assign(reinterpret_cast<const char*>(bytes), count);
  }
  if (bytes != nullptr) XFree(bytes);
  return title;
}

struct TWatch {
  Display* display;
  int damageEvent;
  bool verbose;
  const char* wanted;  // a part of the title, or null for any window
  TClock::time_point start;
  std::set<Window> topLevels;
  std::set<Window> mapped;
  Window painted = None;
};

// Handles one event; true once a mapped top-level window has been drawn on.
bool IsFirstPaint(TWatch& watch, const XEvent& event) {
  if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
    XDamageCreate(watch.display, event.xcreatewindow.window, XDamageReportNonEmpty);
    watch.topLevels.insert(event.xcreatewindow.window);
  } else if (event.type == MapNotify && watch.topLevels.count(event.xmap.window) != 0) {
    watch.mapped.insert(event.xmap.window);
    if (watch.verbose) std::cerr << "mapped at " << MillisecondsSince(watch.start) << " ms\n";
  } else if (event.type == watch.damageEvent + XDamageNotify) {
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    if (watch.verbose)
      std::cerr << "damage " << damage.area.width << "x" << damage.area.height << " at "
                << MillisecondsSince(watch.start) << " ms\n";
    if (watch.mapped.count(damage.drawable) != 0 &&
        (watch.wanted == nullptr ||
         WindowTitle(watch.display, damage.drawable).find(watch.wanted) != std::string::npos)) {
      watch.painted = damage.drawable;
      return true;
    }
    XDamageSubtract(watch.display, damage.damage, None, None);
  }
  return false;
}

bool WaitForEvent(Display* display) {
  if (XPending(display) > 0) return true;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  return poll(&connection, 1, 1000) > 0 || XPending(display) > 0;
}

// The window's pixels as a binary PPM; false when the window cannot be read.
bool SavePicture(Display* display, Window window, const char* path) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image->width << ' ' << image->height << "\n255\n";
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const char rgb[] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                          static_cast<char>(pixel)};
      out.write(rgb, sizeof rgb);
    }
  }
  XDestroyImage(image);
  return static_cast<bool>(out);
}

}  // namespace

int main(int, char** argv) {
  bool verbose = false;
  const char* picture = nullptr;
  const char* wanted = nullptr;
  char** program = argv + 1;
  for (; *program != nullptr && **program == '-'; ++program) {
    if (std::strcmp(*program, "-v") == 0) {
      verbose = true;
    } else if (std::strcmp(*program, "-p") == 0 && program[1] != nullptr) {
      picture = *++program;
    } else if (std::strcmp(*program, "-w") == 0 && program[1] != nullptr) {
      wanted = *++program;
    } else {
      break;
    }
  }
  if (*program == nullptr || **program == '-') {
    std::cerr << "usage: first_paint_timer [-v] [-p FILE] [-w NAME] PROGRAM [ARGUMENTS...]\n";
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int damageEvent = 0, damageError = 0;
  if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::cerr << "first_paint_timer: no X display with the Damage extension\n";
    return 2;
  }
  XSetErrorHandler(IgnoreXErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  TWatch watch{display, damageEvent, verbose, wanted, TClock::now(), {}, {}};
  const pid_t child = Launch(program);
  bool painted = false;
  while (!painted && TClock::now() - watch.start < kGiveUpAfter) {
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::cerr << "first_paint_timer: " << *program << " ended before it painted\n";
      return 1;
    }
    if (!WaitForEvent(display)) continue;
    XEvent event;
    XNextEvent(display, &event);
    painted = IsFirstPaint(watch, event);
  }
  const double elapsed = MillisecondsSince(watch.start);
  const long peak = PeakMemoryKiB(child);
  const double processor = ProcessorMilliseconds(child);
  if (painted && picture != nullptr) {
    kill(child, SIGSTOP);
    if (!SavePicture(display, watch.painted, picture))
      std::cerr << "first_paint_timer: could not save " << picture << '\n';
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  if (!painted) {
    std::cerr << "first_paint_timer: no paint within " << kGiveUpAfter.count() << " s\n";
    return 1;
  }
  std::printf("%.2f %ld %.2f\n", elapsed, peak, processor);
  return 0;
}
