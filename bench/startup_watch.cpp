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
// Prints one line: "pid=N viewable_ms=V paint_ms=P rss_kb=R". Exit code 0, or 1 when the program exits or the
// timeout passes before the first paint.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>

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
  Watch() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) Fail("cannot connect to the X server");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(
        xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    const char name[] = "_NET_WM_PID";
    auto* atom =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
    if (!atom) Fail("cannot intern _NET_WM_PID");
    pidAtom_ = atom->atom;
    std::free(atom);
    // New top-level windows are reported from now on, before the program starts.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto* error = xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                                         connection_, root_, XCB_CW_EVENT_MASK, &mask))) {
      std::free(error);
      Fail("cannot watch the root window");
    }
  }

  ~Watch() { xcb_disconnect(connection_); }

  // Runs until the program's first paint; false when the program ends or the time is up first.
  bool Run(pid_t pid, int pidfd, Clock::time_point start, std::chrono::milliseconds timeout) {
    pid_ = pid;
    start_ = start;
    pollfd watched[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {pidfd, POLLIN, 0}};
    while (!paintMs_) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        Handle(*event);
        std::free(event);
        if (paintMs_) return true;
      }
      if (xcb_connection_has_error(connection_)) Fail("the X connection broke");
      xcb_flush(connection_);
      const auto left = timeout - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
      if (left.count() <= 0) return false;
      if (poll(watched, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) Fail("poll failed");
      if (watched[1].revents) return false;
    }
    return true;
  }

  double ViewableMs() const { return viewableMs_.value_or(-1); }
  double PaintMs() const { return paintMs_.value_or(-1); }

 private:
  void Handle(const xcb_generic_event_t& event) {
    const int type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
      if (created.parent == root_ && !created.override_redirect) Track(created.window);
    } else if (type == XCB_PROPERTY_NOTIFY) {
      const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      if (changed.atom == pidAtom_ && tracked_.count(changed.window)) CheckOwner(changed.window);
    } else if (type == XCB_VISIBILITY_NOTIFY) {
      Viewable(reinterpret_cast<const xcb_visibility_notify_event_t&>(event).window);
    } else if (type == XCB_EXPOSE) {
      Viewable(reinterpret_cast<const xcb_expose_event_t&>(event).window);
    } else if (type == damageEvent_) {
      const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
      xcb_damage_subtract(connection_, damaged.damage, XCB_NONE, XCB_NONE);
      if (damaged.drawable == window_ && viewableMs_) paintMs_ = MillisecondsSince(start_);
    }
  }

  void Track(xcb_window_t window) {
    // Selected before the owner is asked for, so a _NET_WM_PID set in between is reported.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_VISIBILITY_CHANGE |
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    tracked_.insert(window);
    CheckOwner(window);
  }

  void CheckOwner(xcb_window_t window) {
    if (window_) return;
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool ours = reply && xcb_get_property_value_length(reply) == 4 &&
                      *static_cast<std::uint32_t*>(xcb_get_property_value(reply)) == std::uint32_t(pid_);
    std::free(reply);
    if (!ours) return;
    window_ = window;
    // Viewable already, should the window manager have mapped it before this was known.
    auto* attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) Viewable(window);
    std::free(attributes);
  }

  void Viewable(xcb_window_t window) {
    if (window == window_ && window_ && !viewableMs_) viewableMs_ = MillisecondsSince(start_);
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  xcb_atom_t pidAtom_ = XCB_NONE;
  int damageEvent_ = -1;
  pid_t pid_ = 0;
  Clock::time_point start_;
  std::set<xcb_window_t> tracked_;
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
  kill(-pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!painted) Fail(std::string(argv[first]) + " ended or timed out before its first paint");
  std::printf("pid=%d viewable_ms=%.2f paint_ms=%.2f rss_kb=%ld\n", pid, watch.ViewableMs(), watch.PaintMs(),
              rss);
  return 0;
}
