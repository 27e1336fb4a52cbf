#include "app_shell/announcements/announcer.h"

#include <QAccessible>

#include "app_shell/announcements/announcement.h"
#include "app_shell/announcements/input_settling.h"

namespace app_shell {

namespace {

// Longer than a pupil's pause between two presses that belong together, shorter than the wait for an
// answer; a key held repeats far faster.
constexpr int kSettlingMs = 500;

QList<TAnnouncer*>& Pending() {
  static QList<TAnnouncer*> pending;
  return pending;
}

int handlersRunning = 0;

}  // namespace

TAnnouncer::~TAnnouncer() {
  Pending().removeAll(this);
  if (announcement_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement_));
}

void TAnnouncer::AnnounceAfterHandler(const QString& text) {
  AnnounceAfterHandler([text] { return text; });
}

void TAnnouncer::AnnounceAfterHandler(std::function<QString()> text) {
  if (!source_.isVisible()) return;
  text_ = std::move(text);
  if (pending_) return;
  pending_ = true;
  Pending().append(this);
  if (handlersRunning == 0) Schedule(/*turns=*/2);
}

// A handler often moves the focus after writing its result, and the control that takes it may tell a
// screen reader more once the handler has returned (a list, its selected item, by a queued call); the
// screen reader speaks a focus change at once, which would cut the result off, so the result is sent after
// both. Queued once the handler has returned, it comes after the control's call and before the window's
// repaint, which Qt queues at a lower priority. Asked for outside a handler, it waits a turn more.
void TAnnouncer::Schedule(int turns) {
  scheduled_ = true;
  QTimer::singleShot(0, &source_, [this, turns] {
    if (turns > 1) {
      Schedule(turns - 1);
      return;
    }
    scheduled_ = false;
    if (pending_) Announce();
  });
}

TAnnouncer::HandlerRunning::HandlerRunning() { ++handlersRunning; }

TAnnouncer::HandlerRunning::~HandlerRunning() {
  if (--handlersRunning > 0) return;
  const QList<TAnnouncer*> waiting = Pending();
  for (TAnnouncer* announcer : waiting)
    if (!announcer->scheduled_) announcer->Schedule(/*turns=*/1);
}

void TAnnouncer::AnnounceWhenSettled(const QString& text) {
  if (!source_.isVisible()) return;
  TInputSettling::Watch();
  text_ = [text] { return text; };
  if (!settling_) {
    settling_ = std::make_unique<QTimer>();
    settling_->setSingleShot(true);
    settling_->setInterval(kSettlingMs);
    // Qt's default timer may fire up to 5 % early or late: anywhere from 475 to 525 ms.
    settling_->setTimerType(Qt::PreciseTimer);
    QObject::connect(settling_.get(), &QTimer::timeout, &source_, [this] { AnnounceUnlessHeld(); });
  }
  settling_->start();
}

void TAnnouncer::AnnouncePending() {
  const QList<TAnnouncer*> waiting = Pending();
  for (TAnnouncer* announcer : waiting) announcer->Announce();
}

void TAnnouncer::AnnounceUnlessHeld() {
  if (TInputSettling::Held())
    settling_->start();
  else
    Announce();
}

void TAnnouncer::Announce() {
  pending_ = false;
  Pending().removeAll(this);
  const QString text = text_ ? text_() : QString();
  if (text.isEmpty() || !source_.isVisible()) return;
  if (!announcement_) {
    announcement_ = new TAnnouncement(&source_);
    QAccessible::registerAccessibleInterface(announcement_);
  }
  announcement_->Announce(text);
}

}  // namespace app_shell
