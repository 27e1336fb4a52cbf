#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace app_shell {

// A window's place in the screen's own pixels. Qt's window coordinates are those pixels scaled down by the
// screen's density (1.5 of them a unit at 144 dpi, 2 at 192 dpi) and, at twice the density, name only every
// second pixel; these ask the native window itself. For a window that Qt has created.

// Where the frame's top-left corner stands; before the window manager has framed the window, where it is
// asked to stand.
QPoint FramePlace(const QWidget& window);

// The frame around the client area, as the window manager reports it (window_frame.h); none before.
QMargins FrameInScreenPixels(const QWidget& window);

QSize ClientSizeInScreenPixels(const QWidget& window);

// The part of the window's screen that windows may take: the screen less the desktop's panels.
QRect AvailableArea(const QWidget& window);

// Asks for the frame's top-left corner at `place`: where the window manager puts it when the window, not
// yet shown, is shown; a window shown is moved there.
void PlaceFrame(QWidget& window, QPoint place);

}  // namespace app_shell
