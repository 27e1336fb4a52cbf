#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <vector>

namespace app_shell::testing {

struct SeenAccessibleEvent {
  QAccessible::Event type;
  QPointer<QObject> object;  // the widget the event is about, or the one its item or notification is of
  QAccessible::Role role;    // of the object or item, when the event was sent
  QString name;
  QAccessible::State state;  // of the object or item, when the event was sent
};

// Records what Qt's accessibility would tell a screen reader while it lives, in place of telling it:
// accessibility is switched on as when a screen reader runs.
class AccessibleEvents {
 public:
  AccessibleEvents();
  ~AccessibleEvents();
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  const std::vector<SeenAccessibleEvent>& Seen() const;
  // The events of that type, in order.
  std::vector<SeenAccessibleEvent> Seen(QAccessible::Event type) const;
  // The notifications that showed: what a screen reader speaks wherever the focus is.
  std::vector<SeenAccessibleEvent> Announcements() const;
  void Clear();
};

}  // namespace app_shell::testing
