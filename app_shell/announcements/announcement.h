#pragma once

#include <QPointer>
#include <QWidget>

#include "app_shell/announcements/leaf_accessible.h"

namespace app_shell {

// What a screen reader is told when a control announces a text: a notification of that text that shows.
// Qt's bridge to the desktop's accessibility carries no announcement; a notification that shows is what a
// screen reader speaks at once, wherever the focus is. It stands apart from the control, so the control is
// exposed as before and a notification shows only when something is announced.
class TAnnouncement : public TLeafAccessible {
 public:
  explicit TAnnouncement(QWidget* source) : source_(source) {}

  // Tells a screen reader the text, as the source's notification.
  void Announce(const QString& text);

  bool isValid() const override { return !source_.isNull(); }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override;

 private:
  QPointer<QWidget> source_;
  QString text_;
};

}  // namespace app_shell
