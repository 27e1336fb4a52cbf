#include "app_shell/announcements/caption_announcer.h"

#include <QAccessible>
#include <QTimer>

#include "app_shell/announcements/announcement.h"

namespace app_shell {

namespace {

QList<TCaptionAnnouncer*>& Pending() {
  static QList<TCaptionAnnouncer*> pending;
  return pending;
}

}  // namespace

TCaptionAnnouncer::~TCaptionAnnouncer() {
  Pending().removeAll(this);
  if (announcement_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement_));
}

void TCaptionAnnouncer::CaptionChanged() {
  if (!enabled_ || !source_.isVisible() || pending_) return;
  pending_ = true;
  Pending().append(this);
  // A handler often moves the focus after writing its result, and the control that takes it may tell a
  // screen reader more once the handler has returned (a list, its selected item); the screen reader speaks
  // a focus change at once, which would cut the result off, so the result is sent after both.
  QTimer::singleShot(0, &source_, [this] { QTimer::singleShot(0, &source_, [this] { Announce(); }); });
}

void TCaptionAnnouncer::AnnouncePending() {
  const QList<TCaptionAnnouncer*> waiting = Pending();
  for (TCaptionAnnouncer* announcer : waiting) announcer->Announce();
}

void TCaptionAnnouncer::Announce() {
  if (!pending_) return;
  pending_ = false;
  Pending().removeAll(this);
  if (source_.text().isEmpty() || !source_.isVisible()) return;
  if (!announcement_) {
    announcement_ = new TAnnouncement(&source_);
    QAccessible::registerAccessibleInterface(announcement_);
  }
  announcement_->Announce(source_.text());
}

}  // namespace app_shell
