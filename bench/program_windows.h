#pragma once

// The top-level windows of one process, as an X client sees them: each new top-level window is watched
// (its structure and property changes, its DAMAGE reports, and what else the client asks for) and is the
// process's once its _NET_WM_PID names the process. A program run under valgrind keeps its process id.

#include <sys/types.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

class ProgramWindows {
 public:
  // Connects and subscribes to new top-level windows, before the program starts so that its first is seen;
  // `owned` is called once for each window found to be the process's.
  ProgramWindows(std::uint32_t eventMask, std::function<void(xcb_window_t)> owned)
      : eventMask_(eventMask), owned_(std::move(owned)) {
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
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto* error = xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                                         connection_, root_, XCB_CW_EVENT_MASK, &mask))) {
      std::free(error);
      Fail("cannot watch the root window");
    }
  }

  ~ProgramWindows() { xcb_disconnect(connection_); }
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  xcb_connection_t* Connection() const { return connection_; }
  xcb_window_t Root() const { return root_; }
  int DamageEvent() const { return damageEvent_; }
  bool Owned(xcb_window_t window) const { return owned_windows_.count(window) != 0; }

  void Follow(pid_t pid) { pid_ = pid; }

  // Takes the events that make a window the process's; false for every other event.
  bool Handle(const xcb_generic_event_t& event) {
    const int type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
      if (created.parent == root_ && !created.override_redirect) Track(created.window);
      return true;
    }
    if (type == XCB_PROPERTY_NOTIFY) {
      const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      if (changed.atom == pidAtom_ && tracked_.count(changed.window)) CheckOwner(changed.window);
      return true;
    }
    return false;
  }

  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    std::exit(1);
  }

 private:
  void Track(xcb_window_t window) {
    // Selected before the owner is asked for, so that a _NET_WM_PID set in between is reported.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE | eventMask_;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    tracked_.insert(window);
    CheckOwner(window);
  }

  void CheckOwner(xcb_window_t window) {
    if (Owned(window)) return;
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool ours = reply && xcb_get_property_value_length(reply) == 4 &&
                      *static_cast<std::uint32_t*>(xcb_get_property_value(reply)) == std::uint32_t(pid_);
    std::free(reply);
    if (!ours) return;
    owned_windows_.insert(window);
    owned_(window);
  }

  std::uint32_t eventMask_;
  std::function<void(xcb_window_t)> owned_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  xcb_atom_t pidAtom_ = XCB_NONE;
  int damageEvent_ = -1;
  pid_t pid_ = 0;
  std::set<xcb_window_t> tracked_;
  std::set<xcb_window_t> owned_windows_;
};
