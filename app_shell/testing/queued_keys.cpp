#include "app_shell/testing/queued_keys.h"

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

namespace app_shell::testing {

namespace {

// The characters the desktop gives with the keys the tests use.
QString TextOf(Qt::Key key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Space:
      return QStringLiteral(" ");
    case Qt::Key_Escape:
      return QStringLiteral("\x1b");
    default:
      return {};
  }
}

constexpr int kPollMs = 5;
constexpr int kOpenPollsAtMost = 1000 / kPollMs;

}  // namespace

QList<QueuedKey> Strokes(const QList<Qt::Key>& keys, ulong from, ulong step) {
  QList<QueuedKey> strokes;
  for (Qt::Key key : keys) {
    strokes.append({key, QEvent::KeyPress, from});
    strokes.append({key, QEvent::KeyRelease, from + step / 2});
    from += step;
  }
  return strokes;
}

void QueueKeys(const QList<QueuedKey>& keys) {
  for (const QueuedKey& key : keys)
    // No window: delivered to the one that has the focus when the key's turn comes.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        nullptr, key.at, key.type, key.key, Qt::NoModifier, TextOf(key.key), key.autoRepeat);
}

bool AllKeysDelivered() { return QWindowSystemInterface::windowSystemEventsQueued() == 0; }

BoxUnderKeys::BoxUnderKeys() {
  timer_.setInterval(kPollMs);
  connect(&timer_, &QTimer::timeout, this, &BoxUnderKeys::Poll);
  timer_.start();
}

void BoxUnderKeys::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed() ||
      QGuiApplication::focusWindow() != box->windowHandle())
    return;
  if (box != box_) {
    box_ = box;
    settled_ = false;
    pollsSinceSettled_ = 0;
    texts.append(box->text());
    if (whenOpen) whenOpen();
    return;
  }
  if (!settled_) {
    if (!AllKeysDelivered()) return;
    settled_ = true;
    ++settled;
    if (whenSettled) whenSettled();
    return;
  }
  if (++pollsSinceSettled_ < kOpenPollsAtMost) return;
  ++leftOpen;
  QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
}

}  // namespace app_shell::testing
