// Starts a program and tells, as the X server sees it, how long the program takes from exec until its
// window is viewable and until its first paint, and the program's VmRSS at that moment; then ends it.
//
// The program's window is the top-level window whose _NET_WM_PID is the started process (a program run
// under valgrind keeps that process id). Viewable: the first VisibilityNotify or Expose of that window.
// First paint: the first DAMAGE report on that window once it is viewable, i.e. the first time the
// program's own pixels reach it (its windows have no background of their own for the server to paint).
// Everything is driven by X events and by the process's pidfd; nothing polls on a timer.
//
// Usage: startup_watch [--timeout SECONDS] COMMAND [ARG...]
// Prints one line: "pid=N viewable_ms=V paint_ms=P rss_kb=R size=WxH", the last the window's size at its
// first paint (a reference must show the client area its program shows). Exit code 0, or 1 when the program
// exits or the timeout passes before the first paint.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "program_windows.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "startup_watch: %s\n", what.c_str());
  std::exit(1);
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long VmRssKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

class Watch {
 public:
  Watch()
      : windows_(XCB_EVENT_MASK_VISIBILITY_CHANGE | XCB_EVENT_MASK_EXPOSURE,
                 [this](xcb_window_t window) { Found(window); }) {}

  // Runs until the program's first paint; false when the program ends or the time is up first.
  bool Run(pid_t pid, int pidfd, Clock::time_point start, std::chrono::milliseconds timeout) {
    windows_.Follow(pid);
    start_ = start;
    xcb_connection_t* connection = windows_.Connection();
    pollfd watched[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {pidfd, POLLIN, 0}};
    while (!paintMs_) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        Handle(*event);
        std::free(event);
        if (paintMs_) return true;
      }
      if (xcb_connection_has_error(connection)) Fail("the X connection broke");
      xcb_flush(connection);
      const auto left = timeout - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
      if (left.count() <= 0) return false;
      if (poll(watched, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) Fail("poll failed");
      if (watched[1].revents) return false;
    }
    return true;
  }

  double ViewableMs() const { return viewableMs_.value_or(-1); }
  double PaintMs() const { return paintMs_.value_or(-1); }

  // The window's size as the X server has it now.
  std::string Size() {
    xcb_connection_t* connection = windows_.Connection();
    auto* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window_), nullptr);
    if (!geometry) Fail("the window's geometry could not be read");
    const std::string size = std::to_string(geometry->width) + "x" + std::to_string(geometry->height);
    std::free(geometry);
    return size;
  }

 private:
  void Handle(const xcb_generic_event_t& event) {
    if (windows_.Handle(event)) return;
    const int type = event.response_type & 0x7f;
    if (type == XCB_VISIBILITY_NOTIFY) {
      Viewable(reinterpret_cast<const xcb_visibility_notify_event_t&>(event).window);
    } else if (type == XCB_EXPOSE) {
      Viewable(reinterpret_cast<const xcb_expose_event_t&>(event).window);
    } else if (type == windows_.DamageEvent()) {
      const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
      xcb_damage_subtract(windows_.Connection(), damaged.damage, XCB_NONE, XCB_NONE);
      if (damaged.drawable == window_ && viewableMs_) paintMs_ = MillisecondsSince(start_);
    }
  }

  // The program's first window is its window; viewable already, should the window manager have mapped it
  // before this was known.
  void Found(xcb_window_t window) {
    if (window_) return;
    window_ = window;
    xcb_connection_t* connection = windows_.Connection();
    auto* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) Viewable(window);
    std::free(attributes);
  }

  void Viewable(xcb_window_t window) {
    if (window == window_ && window_ && !viewableMs_) viewableMs_ = MillisecondsSince(start_);
  }

  ProgramWindows windows_;
  Clock::time_point start_;
  xcb_window_t window_ = XCB_NONE;
  std::optional<double> viewableMs_;
  std::optional<double> paintMs_;
};

}  // namespace

int main(int argc, char* argv[]) {
  int first = 1;
  std::chrono::milliseconds timeout{30000};
  if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
    timeout = std::chrono::milliseconds(std::atol(argv[2]) * 1000);
    first = 3;
  }
  if (first >= argc) Fail("usage: startup_watch [--timeout SECONDS] COMMAND [ARG...]");

  Watch watch;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A group of its own, so that whatever the program starts ends with it.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  if (const int error = posix_spawnp(&pid, argv[first], nullptr, &attributes, argv + first, environ))
    Fail(std::string("cannot start ") + argv[first] + ": " + std::strerror(error));
  // The C library of Debian 12 declares pidfd_open without C linkage for C++.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) Fail("pidfd_open failed");

  const bool painted = watch.Run(pid, pidfd, start, timeout);
  const long rss = painted ? VmRssKilobytes(pid) : -1;
  const std::string size = painted ? watch.Size() : std::string();
  kill(-pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!painted) Fail(std::string(argv[first]) + " ended or timed out before its first paint");
  std::printf("pid=%d viewable_ms=%.2f paint_ms=%.2f rss_kb=%ld size=%s\n", pid, watch.ViewableMs(),
              watch.PaintMs(), rss, size.c_str());
  return 0;
}
