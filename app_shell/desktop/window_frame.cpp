#include "app_shell/desktop/window_frame.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>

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

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  const QWindow* native = window.windowHandle();
  return native ? native->frameMargins() : QMargins();
}

void WhenFramed(QWidget& window, std::function<void()> framed) {
  Poll(&window, std::move(framed), kPollTries);
}

}  // namespace app_shell
