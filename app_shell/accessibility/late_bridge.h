#pragma once

namespace app_shell {

// A screen reader hears a window as it becomes active, through Qt's bridge to the accessibility bus. The
// bridge comes up only once the bus has answered where it is: on a loaded machine that answer can come after
// the first window has opened and taken the focus, or the bus itself starts after the program. Either way
// the bridge missed the window's activation and its focus, and the reader would say nothing of the program
// until a key moved the focus. Then the window that was already active, and its focus, are told again.
// Once per process, before any window is created.
void TellLateBridgeOfActiveWindow();

}  // namespace app_shell
