#pragma once

// Keys a box takes only from a user who has seen it. Enter pressed twice to answer, or held until it
// repeats, would close the end message that its first press opened before anyone read it, and that box is
// the only place the score is shown.

#include <QWidget>

namespace app_shell {

// How long the keyboard must have been still, by the keys' own timestamps, before a key press counts as a
// fresh one: longer than a key's repeat interval (25 to 40 ms by default) and a double press's gap, shorter
// than anyone takes to see a box and answer it.
inline constexpr unsigned long kKeyBurstGapMs = 200;

// Starts following the keyboard (every key the desktop delivers to any window of the program), so that a
// box knows the burst of keys it appears in. Call once the application object exists; CloseOnlyByFreshKeys
// calls it too.
void WatchKeysForBoxes();

// From now on, for as long as `box` lives, the desktop's keys that reach it before it is first exposed, the
// presses, repeats and releases of a key held down since before that, and any press that comes within
// kKeyBurstGapMs of the key before it, while no such pause has come since the box appeared, are kept from
// it. A key pressed after such a pause reaches it as usual: Enter or Escape closes it, Space presses its
// focused button. Input Qt makes itself (a test's widget events, a screen reader's actions) and the mouse
// are left alone: a click lands where the pointer was when it was given, so it cannot reach a box that was
// not there yet.
void CloseOnlyByFreshKeys(QWidget& box);

}  // namespace app_shell
