#pragma once

#include <QWidget>
#include <functional>

namespace app_shell {

// The window manager's frame around a shown window: on X11 as the manager declares it (_NET_FRAME_EXTENTS),
// elsewhere as the native window last heard of it; none before the window is framed or without a window
// manager. QWidget::frameGeometry() can go without it for long under some managers (metacity, mutter), and
// Qt's X11 reading (6.4 and 6.8 alike) can keep a guess made while the manager was still reparenting the
// window, so every reading of the frame comes from here.
QMargins FrameMargins(const QWidget& window);

// Calls `framed` once the window manager has put its frame around the shown window, so that its outer
// size is known; after a second without a frame (no window manager) it is called all the same. The frame is
// first read a poll's interval after the call: a window just shown is not framed yet.
void WhenFramed(QWidget& window, std::function<void()> framed);

}  // namespace app_shell
