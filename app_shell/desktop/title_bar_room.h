#pragma once

#include <QFont>
#include <QString>

namespace app_shell {

// The outer width a window needs for its title bar to show `caption` whole, whoever draws that bar: the
// caption in a bold title font a fifth larger than `font` (at least 11 points, the size of GNOME's and
// KDE's title fonts), and room for a window menu, minimise, maximise and close button with the bar's
// margins, the most that a desktop puts on a dialog's bar.
int TitleBarWidthFor(const QString& caption, const QFont& font);

// Loads that title font for `font` ahead of its first measure: loading a bold face of its own takes about
// 2 ms (6 M instructions), which a message box would otherwise spend before it shows.
void PrepareTitleFont(const QFont& font);

}  // namespace app_shell
