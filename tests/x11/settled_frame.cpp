/*
 * Polls the native window's frame until it stops changing.
 */
#include "settled_frame.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QWindow>

namespace x11_input {

QRect SettledFrame(QWidget& window) {
  QRect last;
  int still = 0;
  for (QDeadlineTimer deadline(10000); !deadline.hasExpired();) {
    QTest::qWait(50);
    const QRect frame = window.windowHandle()->frameGeometry();
    const bool framed = !window.windowHandle()->frameMargins().isNull();
    // Four matching polls in a row, 4 x 50 ms, count as settled; a move, a resize or missing
    // margins restarts the count.
    still = framed && frame == last ? still + 1 : 0;
    if (still == 4) return frame;
    last = frame;
  }
  return {};
}

}  // namespace x11_input
