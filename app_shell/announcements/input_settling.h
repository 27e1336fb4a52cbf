#pragma once

namespace app_shell {

// Whether the user is in the middle of an input: a key or a mouse button held down. Qt tells which mouse
// buttons are down, but not which keys, so the application's key events are watched from the first call
// of Watch() on.
class TInputSettling {
 public:
  // Starts watching, once per process; before the first key that may be held.
  static void Watch();
  static bool Held();
};

}  // namespace app_shell
