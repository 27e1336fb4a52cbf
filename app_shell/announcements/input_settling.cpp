#include "app_shell/announcements/input_settling.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>

namespace app_shell {

namespace {

// The keys down now. A key held repeats as presses marked as repeats; only its last release is not.
class HeldKeys : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyPress)
        down_.insert(key->key());
      else if (!key->isAutoRepeat())
        down_.remove(key->key());
    } else if (event->type() == QEvent::ApplicationDeactivate) {
      down_.clear();  // its release goes to another window
    }
    return QObject::eventFilter(watched, event);
  }

  bool Any() const { return !down_.isEmpty(); }

 private:
  QSet<int> down_;
};

HeldKeys* watcher = nullptr;

}  // namespace

void TInputSettling::Watch() {
  if (watcher || !qApp) return;
  watcher = new HeldKeys;
  watcher->setParent(qApp);
  QObject::connect(watcher, &QObject::destroyed, qApp, [] { watcher = nullptr; });
  qApp->installEventFilter(watcher);
}

bool TInputSettling::Held() {
  return QGuiApplication::mouseButtons() != Qt::NoButton || (watcher && watcher->Any());
}

}  // namespace app_shell
