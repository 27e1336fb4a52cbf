#include "app_shell/desktop/window_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "app_shell/desktop/desktop_kind.h"

namespace app_shell {

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPollTries = 100;

void Poll(QPointer<QWidget> window, std::function<void()> framed, int triesLeft) {
  if (!window || !window->isVisible()) return;
  if (!FrameMargins(*window).isNull() || triesLeft == 0) {
    framed();
    return;
  }
  QTimer::singleShot(kPollMilliseconds, window, [window, framed = std::move(framed), triesLeft]() mutable {
    Poll(window, std::move(framed), triesLeft - 1);
  });
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = [connection] {
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
  }();
  return atom;
}

// The frame the window manager says it draws around the window (left, right, top, bottom); none until it
// has said so. Qt's own reading guesses from the window tree while the manager is still reparenting the
// window and keeps the guess, which is wrong by the size of a frame not yet grown around the window.
QMargins DeclaredFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_atom_t atom = FrameExtentsAtom(connection);
  if (atom == XCB_ATOM_NONE) return {};
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, false, window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  QMargins extents;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4 * 4) {
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    extents = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
  }
  std::free(reply);
  return extents;
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  const QWindow* native = window.windowHandle();
  if (!native) return {};
  // The offscreen platform answers for X11 too, without a connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!OnX11() || !x11 || !x11->connection()) return native->frameMargins();
  return DeclaredFrameExtents(x11->connection(), xcb_window_t(native->winId()));
}

void WhenFramed(QWidget& window, std::function<void()> framed) {
  Poll(&window, std::move(framed), kPollTries);
}

}  // namespace app_shell
