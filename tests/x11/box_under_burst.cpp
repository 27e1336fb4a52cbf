#include "tests/x11/box_under_burst.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "app_shell/dialogs/early_keys.h"

namespace x11_input {

namespace {

constexpr int kPauseMs = 300;
constexpr int kRoundMs = 20'000;

// The timestamps of the keys the X server delivers to the program's windows.
class KeyStamps : public QObject {
 public:
  KeyStamps() { QApplication::instance()->installEventFilter(this); }
  QList<ulong> at;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType())
      at.append(static_cast<QKeyEvent*>(event)->timestamp());
    return false;
  }
};

QMessageBox* OpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box && box->isVisible() ? box : nullptr;
}

BoxUnderBurst OneRound(const QStringList& keys) {
  BoxUnderBurst round;
  KeyStamps stamps;
  QProcess burst;
  burst.start(QStringLiteral("xdotool"),
              QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} << keys);
  QElapsedTimer sinceBurst, sinceFresh;
  qsizetype burstKeys = -1;
  bool freshSent = false, done = false;
  QPointer<QMessageBox> seen;
  // Polled by a timer: while a box is open, the handler that opened it waits in the box's own loop.
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    QMessageBox* box = OpenBox();
    if (box && box != seen) {
      seen = box;
      round.texts.append(box->text());
    }
    if (burstKeys < 0) {
      if (burst.state() != QProcess::NotRunning) return;
      burstKeys = stamps.at.size();
      sinceBurst.start();
    }
    if (!freshSent) {
      if (sinceBurst.elapsed() < kPauseMs) return;
      // A key is fresh only once the box is on the screen and has the keyboard: a window manager slowed by
      // load may map and focus it seconds after Qt has shown it, and until then a key goes to the window
      // behind it, which the box blocks.
      if (box && !(box->isActiveWindow() && box->windowHandle()->isExposed())) return;
      round.openAfterBurst = box;
      if (!box) {
        done = true;
        return;
      }
      QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
      freshSent = true;
      sinceFresh.start();
      return;
    }
    if (!box) {
      round.closedByFreshKey = true;
      done = true;
    } else if (sinceFresh.elapsed() > 3000) {
      QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);  // so that the handler returns
      done = true;
    }
  });
  poll.start();
  QElapsedTimer roundTime;
  roundTime.start();
  while (!done && roundTime.elapsed() < kRoundMs) QTest::qWait(10);
  round.burstUnbroken = burstKeys > 0;
  for (qsizetype key = 1; key < burstKeys; ++key) {
    const ulong gap = stamps.at[key] - stamps.at[key - 1];
    round.gaps += QString::number(gap) + QLatin1Char(' ');
    if (gap >= app_shell::kKeyBurstGapMs) round.burstUnbroken = false;
  }
  return round;
}

}  // namespace

BoxUnderBurst TypeOnWhileABoxOpens(const std::function<bool()>& prepare, const QStringList& keys) {
  BoxUnderBurst round;
  for (int tried = 0; tried < 3; ++tried) {
    if (!prepare()) return {};
    round = OneRound(keys);
    if (round.burstUnbroken) break;
    qWarning("a pause within the burst (gaps %s ms): once more", qPrintable(round.gaps));
  }
  return round;
}

QString FaultOf(const BoxUnderBurst& round, const QString& text) {
  if (!round.burstUnbroken) return QStringLiteral("every burst had a pause: %1").arg(round.gaps);
  if (round.texts != QStringList{text})
    return QStringLiteral("the boxes \"%1\" opened, not one \"%2\"")
        .arg(round.texts.join(QStringLiteral("\", \"")), text);
  if (!round.openAfterBurst)
    return QStringLiteral("the keys typed on closed the box (gaps %1)").arg(round.gaps);
  if (!round.closedByFreshKey) return QStringLiteral("a fresh Enter left the box open");
  return {};
}

}  // namespace x11_input
