#include "app_shell/desktop/screen_place.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <QtGui/private/qwindow_p.h>
#include <QScreen>
#include <QWindow>

#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/desktop/window_frame.h"

namespace app_shell {

namespace {

QPlatformWindow* Native(const QWidget& window) {
  QWindow* handle = window.windowHandle();
  return handle ? handle->handle() : nullptr;
}

}  // namespace

QMargins FrameInScreenPixels(const QWidget& window) {
  // An X11 manager declares its frame in the server's pixels; Qt's own reading elsewhere is scaled.
  if (OnX11()) return FrameMargins(window);
  const QPlatformWindow* native = Native(window);
  return native ? native->frameMargins() : QMargins();
}

QPoint FramePlace(const QWidget& window) {
  const QPlatformWindow* native = Native(window);
  if (!native) return window.pos();
  const QMargins frame = FrameInScreenPixels(window);
  return native->geometry().topLeft() - QPoint(frame.left(), frame.top());
}

QSize ClientSizeInScreenPixels(const QWidget& window) {
  const QPlatformWindow* native = Native(window);
  return native ? native->geometry().size() : window.size();
}

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return {};
  return screen->handle() ? screen->handle()->availableGeometry() : screen->availableGeometry();
}

void PlaceFrame(QWidget& window, QPoint place) {
  QPlatformWindow* native = Native(window);
  if (!native) return;
  // The place is the frame's: the platform puts the client area inside it once the frame is known.
  QWindowPrivate* handle = QWindowPrivate::get(window.windowHandle());
  handle->positionPolicy = QWindowPrivate::WindowFrameInclusive;
  handle->positionAutomatic = false;
  QRect geometry = native->geometry();
  geometry.moveTopLeft(place);
  native->setGeometry(geometry);
  if (window.isVisible()) return;
  // Qt's own coordinates of the window, made to agree: showing it sets the native window anew where
  // they differ.
  window.setGeometry(window.windowHandle()->geometry());
}

}  // namespace app_shell
