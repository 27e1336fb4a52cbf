#pragma once

namespace x11_input {

// For a test function that has just failed on the desktop of scripts/with-x11-desktop: the screen as it
// stands now, saved as FUNCTION[-TAG].png in the folder the script keeps when a test fails
// ($X11_DESKTOP_EVIDENCE). Does nothing after a pass or elsewhere. Called from a test's cleanup().
void KeepScreenOnFailure();

}  // namespace x11_input
