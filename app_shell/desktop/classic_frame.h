#pragma once

#include <QSize>

namespace app_shell {

// The window frame of the desktop the form descriptions were laid out for: two 4-px borders around the
// client area and a 19-px caption bar. A description's outer size less this frame is the client area,
// whatever frame the window manager actually draws, so every desktop shows the same client area.
inline constexpr QSize kClassicFrame{8, 27};

inline QSize ClientSizeFor(QSize outer) { return (outer - kClassicFrame).expandedTo(QSize(0, 0)); }

inline QSize OuterSizeFor(QSize client) { return client + kClassicFrame; }

}  // namespace app_shell
