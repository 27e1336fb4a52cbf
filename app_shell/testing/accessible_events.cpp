#include "app_shell/testing/accessible_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <algorithm>

namespace app_shell::testing {

namespace {

std::vector<SeenAccessibleEvent>& Recorded() {
  static std::vector<SeenAccessibleEvent> recorded;
  return recorded;
}

// Qt sends accessibility events only while a screen reader is active; the platform is told so here, as Qt's
// own accessibility tests do. Only a platform plugin's interface can do this.
void SetActive(bool active) {
  if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(active);
}

// List items and the like may have no QObject of their own; the nearest ancestor with one stands
// for them, or null if there is none.
QObject* OwningObject(QAccessibleInterface* interface) {
  while (interface && !interface->object()) interface = interface->parent();
  return interface ? interface->object() : nullptr;
}

void Record(QAccessibleEvent* event) {
  QAccessibleInterface* about = event->accessibleInterface();
  Recorded().push_back({event->type(), event->object() ? event->object() : OwningObject(about),
                        about ? about->role() : QAccessible::NoRole,
                        about ? about->text(QAccessible::Name) : QString(),
                        about ? about->state() : QAccessible::State()});
}

}  // namespace

AccessibleEvents::AccessibleEvents() {
  QAccessible::installUpdateHandler(Record);
  SetActive(true);
  // What a reader that comes up is told of the window already active (accessibility/late_bridge.h) is
  // told before the recording starts: the recording is of what a reader already listening hears.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  Recorded().clear();
}

AccessibleEvents::~AccessibleEvents() {
  SetActive(false);
  QAccessible::installUpdateHandler(nullptr);
  Recorded().clear();
}

// Refers to the live list, which later events extend and Clear() empties; the overload below
// returns a copy.
const std::vector<SeenAccessibleEvent>& AccessibleEvents::Seen() const { return Recorded(); }

std::vector<SeenAccessibleEvent> AccessibleEvents::Seen(QAccessible::Event type) const {
  std::vector<SeenAccessibleEvent> matching;
  std::copy_if(Recorded().begin(), Recorded().end(), std::back_inserter(matching),
               [type](const SeenAccessibleEvent& seen) { return seen.type == type; });
  return matching;
}

std::vector<SeenAccessibleEvent> AccessibleEvents::Announcements() const {
  std::vector<SeenAccessibleEvent> shown;
  for (const SeenAccessibleEvent& seen : Seen(QAccessible::ObjectShow))
    if (seen.role == QAccessible::Notification) shown.push_back(seen);
  return shown;
}

void AccessibleEvents::Clear() { Recorded().clear(); }

}  // namespace app_shell::testing
