#pragma once

#include <QWidget>
#include <functional>

namespace app_shell {

// Where Qt draws a window's title bar itself (QtDrawsTitleBars() of desktop_kind.h: weston, or GNOME when no
// X server is there), its decoration (bradient, Qt's own, as in Qt 6.4) takes its colours from the
// application palette at the moment the window is shown: the window colour for the bar, the window text for
// the caption and the greyed text for an inactive one. With the shell's palette that is a grey bar on the
// grey client area, and a pale caption when inactive. So the window is shown under a palette of title-bar
// colours, the selection's: a bar set off from the client area, its caption readable whether active or not.
// Everywhere else, and when hiding, `show` just runs.
void ShowUnderTitleBarPalette(QWidget& window, bool visible, const std::function<void()>& show);

}  // namespace app_shell
