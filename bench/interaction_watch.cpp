// Starts a program, waits for its window to be painted and still, then gives it inputs through the X
// server (XTEST) one by one and tells, for each, how long the program's windows take to settle: the time
// from the input to the last DAMAGE report on any of its windows (its main window and the message boxes it
// opens) before they stay still for the quiet time. With an accessibility listener's event stream
// (--events FD, lines "MONOTONIC_NS TYPE" from bench/accessibility_listener), it also tells the time of the
// listener's last event after the input, and the number of events; the program is settled once both are
// still. A message box left open by an input is closed with Enter, unmeasured, so that the next input goes
// to the main window again. Everything is driven by X events, the event stream and the process's pidfd; the
// quiet time is the only timer.
//
// Usage: interaction_watch [--events FD] [--quiet MS] [--accessible-quiet MS] [--trace] ACTION... -- COMMAND
// [ARG...]
//   --quiet: how long all must be still to count as settled (100 ms); --accessible-quiet: how long after an
//   input, for an accessibility event that comes only once the input has settled (as long as --quiet).
//   ACTION: LABEL=click:X,Y (the left button at that point of the main window's client area) or
//   LABEL=key:NAME (Return, Down, Up, Tab, space). LABEL "-" is a step that is not reported.
// Prints one line per reported input: "LABEL settle_ms=S damages=N changed=0|1 [a11y_ms=A a11y_events=E]",
// changed telling whether the main window's pixels differ from before the input; a11y_ms is -1 without an
// event. --trace tells each repaint, map and configure after an input on stderr. Exit code 0, or 1 when the
// program ends, or does not paint or settle within 30 s.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "program_windows.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
constexpr std::chrono::seconds kLongest{30};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "interaction_watch: %s\n", what.c_str());
  std::exit(1);
}

struct Action {
  std::string label;
  bool click = false;
  int x = 0, y = 0;         // a click's point in the client area
  xcb_keysym_t keysym = 0;  // a key's
};

xcb_keysym_t KeysymOf(const std::string& name) {
  if (name == "Return") return 0xff0d;
  if (name == "Down") return 0xff54;
  if (name == "Up") return 0xff52;
  if (name == "Tab") return 0xff09;
  if (name == "space") return 0x20;
  Fail("no key \"" + name + "\"");
}

Action ParseAction(const std::string& text) {
  const auto equals = text.find('=');
  const auto colon = text.find(':', equals);
  if (equals == std::string::npos || colon == std::string::npos) Fail("cannot read the action " + text);
  Action action;
  action.label = text.substr(0, equals);
  const std::string kind = text.substr(equals + 1, colon - equals - 1);
  const std::string what = text.substr(colon + 1);
  if (kind == "click") {
    action.click = true;
    if (std::sscanf(what.c_str(), "%d,%d", &action.x, &action.y) != 2) Fail("cannot read the point " + what);
  } else if (kind == "key") {
    action.keysym = KeysymOf(what);
  } else {
    Fail("no action kind \"" + kind + "\"");
  }
  return action;
}

// The accessibility listener's events, read as they come: the time of each, in the clock of Clock.
class EventStream {
 public:
  explicit EventStream(int fd) : fd_(fd) {
    if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }
  int Fd() const { return fd_; }
  bool Open() const { return fd_ >= 0; }

  // The times of the events read now.
  std::vector<Clock::time_point> Read() {
    std::vector<Clock::time_point> times;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
      pending_.append(buffer, std::size_t(got));
      for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
        const long long nanoseconds = std::atoll(pending_.c_str());
        times.push_back(Clock::time_point(std::chrono::nanoseconds(nanoseconds)));
        pending_.erase(0, end + 1);
      }
    }
    return times;
  }

 private:
  int fd_;
  std::string pending_;
};

class Watch {
 public:
  // Subscribes to new top-level windows: made before the program starts, so that its first is seen.
  Watch(EventStream& events, std::chrono::milliseconds quiet, std::chrono::milliseconds accessibleQuiet)
      : events_(events),
        quiet_(quiet),
        accessibleQuiet_(accessibleQuiet),
        windows_(0, [this](xcb_window_t window) { Found(window); }) {
    connection_ = windows_.Connection();
    root_ = windows_.Root();
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!xtest || !xtest->present) Fail("the X server has no XTEST extension");
  }

  // Each repaint after an input, on stderr.
  void Trace() { trace_ = true; }

  void Follow(pid_t pid, int pidfd) {
    windows_.Follow(pid);
    pidfd_ = pidfd;
  }

  // Until the main window has painted and then stayed still.
  void Started() {
    const auto painted = [this] { return paintedOnce_; };
    Settle(Clock::now(), painted, true);
    if (!paintedOnce_) Fail("the program did not paint");
    auto* reply = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, main_, root_, 0, 0), nullptr);
    if (!reply) Fail("cannot place the window");
    originX_ = reply->dst_x;
    originY_ = reply->dst_y;
    std::free(reply);
  }

  void Do(const Action& action) {
    if (action.click) {
      // The pointer reaches the point first, unmeasured: what a hover repaints is not the click's.
      Fake(XCB_MOTION_NOTIFY, 0, originX_ + action.x, originY_ + action.y);
      Settle(Clock::now(), [] { return true; });
    }
    const std::uint64_t before = PixelsHash();
    if (events_.Open()) events_.Read();  // what came before the input is not its
    damages_ = 0;
    lastDamage_.reset();
    accessibleEvents_ = 0;
    lastAccessible_.reset();
    const Clock::time_point input = Clock::now();
    if (action.click) {
      Fake(XCB_BUTTON_PRESS, 1);
      Fake(XCB_BUTTON_RELEASE, 1);
    } else {
      const xcb_keycode_t keycode = KeycodeOf(action.keysym);
      Fake(XCB_KEY_PRESS, keycode);
      Fake(XCB_KEY_RELEASE, keycode);
    }
    inputAt_ = input;
    const auto repainted = [this] { return damages_ > 0; };
    Settle(input, repainted, true);
    if (!damages_) Fail("no repaint after the input " + action.label);
    if (action.label != "-") {
      std::printf("%s settle_ms=%.3f damages=%d changed=%d", action.label.c_str(),
                  Milliseconds(*lastDamage_ - input).count(), damages_, PixelsHash() != before);
      if (events_.Open())
        std::printf(" a11y_ms=%.3f a11y_events=%d",
                    lastAccessible_ ? Milliseconds(*lastAccessible_ - input).count() : -1.0,
                    accessibleEvents_);
      std::printf("\n");
      std::fflush(stdout);
    }
    CloseBoxes();
  }

 private:
  // Runs until nothing of the program has changed for the quiet time since `from` and `ready()` holds;
  // after an input, for the accessible quiet time, long enough for what the program tells a screen
  // reader only once the input has settled.
  template <class Ready>
  void Settle(Clock::time_point from, Ready ready, bool awaitLateAccessibility = false) {
    const Clock::time_point deadline = from + kLongest;
    pollfd watched[3] = {
        {xcb_get_file_descriptor(connection_), POLLIN, 0}, {pidfd_, POLLIN, 0}, {events_.Fd(), POLLIN, 0}};
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        Handle(*event);
        std::free(event);
      }
      if (xcb_connection_has_error(connection_)) Fail("the X connection broke");
      if (events_.Open()) {
        for (const Clock::time_point at : events_.Read()) {
          latestAccessible_ = std::max(latestAccessible_, at);
          if (inputAt_ && at >= *inputAt_) {
            ++accessibleEvents_;
            lastAccessible_ = at;
          }
        }
      }
      xcb_flush(connection_);
      const Clock::time_point now = Clock::now();
      const Clock::time_point still =
          std::max({from, latest_, latestAccessible_}) + (awaitLateAccessibility ? accessibleQuiet_ : quiet_);
      if (now >= still && ready()) return;
      if (now >= deadline) Fail("the program did not settle");
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(still - now).count();
      if (poll(watched, events_.Open() ? 3 : 2, int(std::max<long long>(wait, 1))) < 0 && errno != EINTR)
        Fail("poll failed");
      if (watched[1].revents) Fail("the program ended");
    }
  }

  void Handle(const xcb_generic_event_t& event) {
    if (windows_.Handle(event)) return;
    const int type = event.response_type & 0x7f;
    if (type == XCB_MAP_NOTIFY) {
      const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
      if (trace_ && inputAt_)
        std::fprintf(stderr, "  map %s at %.3f ms\n", mapped.window == main_ ? "main" : "box",
                     Milliseconds(Clock::now() - *inputAt_).count());
      if (windows_.Owned(mapped.window) && mapped.window != main_) openBoxes_.insert(mapped.window);
    } else if (type == XCB_CONFIGURE_NOTIFY && trace_ && inputAt_) {
      const auto& moved = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
      std::fprintf(stderr, "  configure %s %dx%d+%d+%d at %.3f ms\n", moved.window == main_ ? "main" : "box",
                   moved.width, moved.height, moved.x, moved.y,
                   Milliseconds(Clock::now() - *inputAt_).count());
    } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
      const xcb_window_t window = type == XCB_UNMAP_NOTIFY
                                      ? reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window
                                      : reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window;
      openBoxes_.erase(window);
    } else if (type == windows_.DamageEvent()) {
      const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
      xcb_damage_subtract(connection_, damaged.damage, XCB_NONE, XCB_NONE);
      if (!windows_.Owned(damaged.drawable)) return;
      const Clock::time_point now = Clock::now();
      latest_ = now;
      paintedOnce_ = paintedOnce_ || damaged.drawable == main_;
      if (inputAt_) {
        ++damages_;
        lastDamage_ = now;
        if (trace_)
          std::fprintf(stderr, "  damage %s %dx%d+%d+%d at %.3f ms\n",
                       damaged.drawable == main_ ? "main" : "box", damaged.area.width, damaged.area.height,
                       damaged.area.x, damaged.area.y, Milliseconds(now - *inputAt_).count());
      }
    }
  }

  // The program's first window is its main window; any other is a box it opened.
  void Found(xcb_window_t window) {
    if (!main_) {
      main_ = window;
      return;
    }
    auto* attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) openBoxes_.insert(window);
    std::free(attributes);
  }

  // Enter on each box the input left open (it has the focus), until none is open and all is still.
  void CloseBoxes() {
    inputAt_.reset();
    while (!openBoxes_.empty()) {
      // A box takes only a key pressed once the keyboard has been still for a while, not one typed on
      // after the key that opened it (app_shell/dialogs/early_keys.h).
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      const xcb_keycode_t keycode = KeycodeOf(0xff0d);
      Fake(XCB_KEY_PRESS, keycode);
      Fake(XCB_KEY_RELEASE, keycode);
      const std::size_t open = openBoxes_.size();
      Settle(Clock::now(), [this, open] { return openBoxes_.size() < open; });
    }
  }

  void Fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0) {
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME,
                        type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE, std::int16_t(x), std::int16_t(y), 0);
    xcb_flush(connection_);
  }

  xcb_keycode_t KeycodeOf(xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, std::uint8_t(count)), nullptr);
    if (!reply) Fail("cannot read the keyboard mapping");
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count * reply->keysyms_per_keycode && !found; ++i)
      if (keysyms[i] == keysym) found = xcb_keycode_t(setup->min_keycode + i / reply->keysyms_per_keycode);
    std::free(reply);
    if (!found) Fail("no key for a keysym");
    return found;
  }

  // The main window's pixels, hashed (FNV-1a).
  std::uint64_t PixelsHash() {
    auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, main_), nullptr);
    if (!geometry) Fail("cannot read the window's size");
    auto* image = xcb_get_image_reply(connection_,
                                      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, main_, 0, 0,
                                                    geometry->width, geometry->height, ~0u),
                                      nullptr);
    std::free(geometry);
    if (!image) Fail("cannot read the window's pixels");
    std::uint64_t hash = 14695981039346656037ull;
    const std::uint8_t* data = xcb_get_image_data(image);
    for (int i = 0, n = xcb_get_image_data_length(image); i < n; ++i)
      hash = (hash ^ data[i]) * 1099511628211ull;
    std::free(image);
    return hash;
  }

  EventStream& events_;
  std::chrono::milliseconds quiet_;
  std::chrono::milliseconds accessibleQuiet_;
  ProgramWindows windows_;
  int pidfd_ = -1;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  std::set<xcb_window_t> openBoxes_;
  xcb_window_t main_ = XCB_NONE;
  int originX_ = 0, originY_ = 0;
  bool paintedOnce_ = false;
  bool trace_ = false;
  Clock::time_point latest_;            // of the last damage seen
  Clock::time_point latestAccessible_;  // of the last accessibility event
  std::optional<Clock::time_point> inputAt_;
  int damages_ = 0;
  std::optional<Clock::time_point> lastDamage_;
  int accessibleEvents_ = 0;
  std::optional<Clock::time_point> lastAccessible_;
};

}  // namespace

int main(int argc, char* argv[]) {
  int eventsFd = -1;
  bool trace = false;
  std::chrono::milliseconds quiet{100};
  std::chrono::milliseconds accessibleQuiet{100};
  std::vector<Action> actions;
  int first = 1;
  for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
    if (std::strcmp(argv[first], "--events") == 0 && first + 1 < argc) {
      eventsFd = std::atoi(argv[++first]);
    } else if (std::strcmp(argv[first], "--trace") == 0) {
      trace = true;
    } else if (std::strcmp(argv[first], "--quiet") == 0 && first + 1 < argc) {
      quiet = std::chrono::milliseconds(std::atol(argv[++first]));
    } else if (std::strcmp(argv[first], "--accessible-quiet") == 0 && first + 1 < argc) {
      accessibleQuiet = std::chrono::milliseconds(std::atol(argv[++first]));
    } else {
      actions.push_back(ParseAction(argv[first]));
    }
  }
  if (++first >= argc)
    Fail(
        "usage: interaction_watch [--events FD] [--quiet MS] [--accessible-quiet MS] [--trace] ACTION... -- "
        "COMMAND [ARG...]");

  EventStream events(eventsFd);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (eventsFd >= 0) posix_spawn_file_actions_addclose(&files, eventsFd);
  std::optional<Watch> watch;
  watch.emplace(events, quiet, std::max(quiet, accessibleQuiet));
  if (trace) watch->Trace();
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, argv[first], &files, &attributes, argv + first, environ))
    Fail(std::string("cannot start ") + argv[first] + ": " + std::strerror(error));
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) Fail("pidfd_open failed");
  watch->Follow(pid, pidfd);
  watch->Started();
  for (const Action& action : actions) watch->Do(action);
  watch.reset();
  kill(-pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return 0;
}
