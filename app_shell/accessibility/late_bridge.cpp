#include "app_shell/accessibility/late_bridge.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace app_shell {
namespace {

void TellActivation(QWidget* window) {
  QAccessible::State activated;
  activated.active = true;
  QAccessibleStateChangeEvent activation(window, activated);
  QAccessible::updateAccessibility(&activation);
  if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window) {
    QAccessibleEvent focused(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
  }
}

class LateBridgeObserver : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    // A window active before the bridge came up was activated unheard; one activated after it is heard.
    QPointer<QWidget> unheard = QApplication::activeWindow();
    if (!unheard) return;
    // Qt turns accessibility on before its bridge has registered the program and learnt what readers
    // listen for: told at once, the bridge would pass the events over. Told as the loop next turns.
    QMetaObject::invokeMethod(
        unheard,
        [unheard] {
          if (unheard == QApplication::activeWindow()) TellActivation(unheard);
        },
        Qt::QueuedConnection);
  }
};

}  // namespace

void TellLateBridgeOfActiveWindow() {
  static LateBridgeObserver observer;
  QAccessible::installActivationObserver(&observer);
}

}  // namespace app_shell
