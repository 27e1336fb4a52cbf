#include "app_shell/announcements/announcement.h"

namespace app_shell {

void TAnnouncement::Announce(const QString& text) {
  // A new text is told as a change of name before it shows: Orca 48 keeps the names it has read, and would
  // speak the text announced before.
  if (!text_.isEmpty() && text != text_) {
    text_ = text;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  text_ = text;
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

QWindow* TAnnouncement::window() const { return source_ ? source_->window()->windowHandle() : nullptr; }

QAccessibleInterface* TAnnouncement::parent() const { return QAccessible::queryAccessibleInterface(source_); }

QString TAnnouncement::text(QAccessible::Text kind) const {
  return kind == QAccessible::Name ? text_ : QString();
}

QRect TAnnouncement::rect() const {
  return source_ ? QRect(source_->mapToGlobal(QPoint(0, 0)), source_->size()) : QRect();
}

}  // namespace app_shell
