#pragma once

// Keys as the desktop gives them: queued behind whatever the window system has queued already, each with
// its own timestamp, and delivered in their turn to the window that has the focus then. Unlike QTest's
// key clicks they can be given before a box opens, and they reach it the way a user's keys do.

#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace app_shell::testing {

struct QueuedKey {
  Qt::Key key;
  QEvent::Type type;  // KeyPress or KeyRelease
  ulong at;           // the desktop's timestamp, ms
  bool autoRepeat = false;
};

// Each key pressed at `from`, `from + step`, ..., and released half a step after its press.
QList<QueuedKey> Strokes(const QList<Qt::Key>& keys, ulong from, ulong step);

void QueueKeys(const QList<QueuedKey>& keys);

// Whether every queued key has been delivered.
bool AllKeysDelivered();

// Follows the message boxes that open while a test gives keys, without closing any. Once a box is open,
// exposed and has the focus, `whenOpen` runs; once every key queued until then has been delivered too,
// `whenSettled` runs (each once per box). A box still open a second after that is closed by a click on its
// button, so that the handler that waits on it returns, and counted as left open.
class BoxUnderKeys : public QObject {
 public:
  BoxUnderKeys();

  std::function<void()> whenOpen;
  std::function<void()> whenSettled;
  QStringList texts;  // of the boxes that opened
  int settled = 0;    // boxes still open once their keys were delivered
  int leftOpen = 0;   // boxes closed by the click

 private:
  void Poll();

  QTimer timer_;
  QPointer<QMessageBox> box_;
  bool settled_ = false;
  int pollsSinceSettled_ = 0;
};

}  // namespace app_shell::testing
