#pragma once

namespace app_shell {

// On a Wayland desktop whose compositor draws no title bars (no zxdg_decoration_manager_v1, as GNOME's
// mutter and weston), Qt would draw them itself, and no Wayland client can place its windows: the message
// boxes could not stand in the middle of the screen, nor the main window at its described place. Where
// such a desktop also runs an X server for X11 programs (Xwayland, DISPLAY set), the program uses Qt's X11
// platform there, framed and placed by the desktop's own window manager. Everywhere else, and whenever
// QT_QPA_PLATFORM is set, Qt picks its platform as it always does. Call before QApplication is created.
void ChoosePlatform();

// Whether the Wayland compositor of WAYLAND_DISPLAY announces server-side title bars; false when none
// can be reached.
bool WaylandCompositorDrawsTitleBars();

}  // namespace app_shell
