#pragma once

#include <QStringList>

namespace app_shell {

// On a Wayland desktop whose compositor draws no title bars (no zxdg_decoration_manager_v1, as GNOME's
// mutter and weston), Qt would draw them itself, and no Wayland client can place its windows: the message
// boxes could not stand in the middle of the screen, nor the main window at its described place. Where
// such a desktop also runs an X server for X11 programs (Xwayland, DISPLAY set), the program uses Qt's X11
// platform there, framed and placed by the desktop's own window manager. Everywhere else, and whenever
// QT_QPA_PLATFORM is set, Qt picks its platform as it always does. Call before QApplication is created.
void ChoosePlatform();

// The platforms of a QT_QPA_PLATFORM value ("wayland;xcb", each name maybe with options after a colon) for
// which Qt has no plugin, looked for where Qt looks: QT_QPA_PLATFORM_PLUGIN_PATH, the "platforms" folder of
// each library path, and the plugins built into the program. Names are matched regardless of case, as Qt
// does.
QStringList PlatformsWithoutPlugin(const QString& platforms);

// Whether the Wayland compositor of WAYLAND_DISPLAY announces server-side title bars; false when none
// can be reached.
bool WaylandCompositorDrawsTitleBars();

}  // namespace app_shell
