#pragma once

// Input as a user gives it on a real X11 desktop: through the X server (XTEST, by xdotool), so that the
// window manager sees it too, unlike QTest's events, which Qt delivers to itself.

#include <QWidget>

namespace x11_input {

// Moves the pointer to the middle of the widget and clicks the left button once; false if xdotool failed.
bool Click(const QWidget& widget);

// Moves the pointer to that point of the screen, away from any window of the test.
bool MovePointer(QPoint global);

}  // namespace x11_input
