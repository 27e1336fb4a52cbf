#pragma once

// What the shell's windows need to know of the desktop they are on. Only the platform choice, before Qt
// starts, asks Qt's platform, the compositor or the session anything else; everything after asks here.

namespace app_shell {

// Whether the windows go to an X server through Qt's X11 platform (xcb): an X11 desktop, or Xwayland on a
// Wayland desktop whose compositor draws no title bars (platform_choice.h).
bool OnX11();

// Whether the windows go natively to a Wayland compositor through Qt's Wayland platform.
bool OnWayland();

// Whether the session is GNOME's, as XDG_CURRENT_DESKTOP names it ("GNOME", "ubuntu:GNOME").
bool OnGnome();

// Whether Qt draws the windows' title bars itself: natively on Wayland where the compositor announces no
// server-side title bars (weston, GNOME's mutter). KWin draws its own, as every X11 window manager does.
// The compositor is asked once.
bool QtDrawsTitleBars();

}  // namespace app_shell
