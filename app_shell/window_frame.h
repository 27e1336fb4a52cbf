#pragma once

#include <QWidget>
#include <functional>

namespace app_shell {

// Calls `framed` once the window manager has put its frame around the shown window, so that its outer
// size is known; after a second without a frame (no window manager) it is called all the same.
// Used at start only: a frame known later changes nothing.
void WhenFramed(QWidget& window, std::function<void()> framed);

}  // namespace app_shell
