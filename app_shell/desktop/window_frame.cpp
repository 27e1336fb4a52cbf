#include "app_shell/desktop/window_frame.h"

// Types only: the library is the one Qt's X11 platform loaded, reached where the frame is read.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/desktop/system_library.h"

namespace app_shell {

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPollTries = 100;

void Poll(QPointer<QWidget> window, std::function<void()> framed, int triesLeft);

void PollLater(QPointer<QWidget> window, std::function<void()> framed, int triesLeft) {
  QTimer::singleShot(kPollMilliseconds, window, [window, framed = std::move(framed), triesLeft]() mutable {
    Poll(window, std::move(framed), triesLeft - 1);
  });
}

void Poll(QPointer<QWidget> window, std::function<void()> framed, int triesLeft) {
  if (!window || !window->isVisible()) return;
  if (!FrameMargins(*window).isNull() || triesLeft == 0) {
    framed();
    return;
  }
  PollLater(window, std::move(framed), triesLeft);
}

// The calls of libxcb the frame reading makes.
struct Xcb {
  SystemLibrary library{"libxcb.so.1"};
  decltype(xcb_intern_atom)* internAtom = library.Symbol<decltype(xcb_intern_atom)>("xcb_intern_atom");
  decltype(xcb_intern_atom_reply)* internAtomReply =
      library.Symbol<decltype(xcb_intern_atom_reply)>("xcb_intern_atom_reply");
  decltype(xcb_get_property)* getProperty = library.Symbol<decltype(xcb_get_property)>("xcb_get_property");
  decltype(xcb_get_property_reply)* getPropertyReply =
      library.Symbol<decltype(xcb_get_property_reply)>("xcb_get_property_reply");
  decltype(xcb_get_property_value)* propertyValue =
      library.Symbol<decltype(xcb_get_property_value)>("xcb_get_property_value");
  decltype(xcb_get_property_value_length)* propertyValueLength =
      library.Symbol<decltype(xcb_get_property_value_length)>("xcb_get_property_value_length");

  bool Complete() const {
    return internAtom && internAtomReply && getProperty && getPropertyReply && propertyValue &&
           propertyValueLength;
  }
};

const Xcb& XcbCalls() {
  static const Xcb calls;
  return calls;
}

xcb_atom_t FrameExtentsAtom(const Xcb& xcb, xcb_connection_t* connection) {
  static const xcb_atom_t atom = [&xcb, connection] {
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply =
        xcb.internAtomReply(connection, xcb.internAtom(connection, false, sizeof name - 1, name), nullptr);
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
  const Xcb& xcb = XcbCalls();
  if (!xcb.Complete()) return {};
  const xcb_atom_t atom = FrameExtentsAtom(xcb, connection);
  if (atom == XCB_ATOM_NONE) return {};
  xcb_get_property_reply_t* reply = xcb.getPropertyReply(
      connection, xcb.getProperty(connection, false, window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  QMargins extents;
  if (reply && reply->format == 32 && xcb.propertyValueLength(reply) == 4 * 4) {
    const auto* value = static_cast<const uint32_t*>(xcb.propertyValue(reply));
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
  PollLater(&window, std::move(framed), kPollTries);
}

}  // namespace app_shell
