#pragma once

#include <QRect>
#include <QWidget>

namespace x11_input {

// The window's frame as the window manager drew it, once the manager has framed the window and left it
// still for 200 ms (waiting up to 10 s; an empty rectangle if it never did). QWidget::frameGeometry() can
// lag behind the manager; the native window's is current.
QRect SettledFrame(QWidget& window);

}  // namespace x11_input
