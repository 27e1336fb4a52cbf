#include "app_shell/dialogs/early_keys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWindow>
#include <optional>
#include <vector>

namespace app_shell {

namespace {

// A key by its place on the keyboard where the desktop tells it, by its Qt key otherwise.
qint64 KeyOf(const QKeyEvent& key) {
  return key.nativeScanCode() ? (qint64(1) << 32) + key.nativeScanCode() : key.key();
}

struct GuardedBox {
  QPointer<QWidget> box;
  bool exposed = false;
  bool pauseSeen = false;
  // The keys whose press the box did not get: held since before it was exposed, or kept from it since.
  QSet<qint64> kept;
};

// Sees each key the desktop delivers once, at the window it is delivered to (Qt's own widget events go to
// widgets, not windows): the timestamp of the last one and the keys held down, for every window; and keeps
// the early ones from the guarded boxes.
class KeyWatch : public QObject {
 public:
  KeyWatch() { arrivals_.start(); }

  void Guard(QWidget& box) {
    GuardedBox guarded;
    guarded.box = &box;
    boxes_.push_back(guarded);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::Expose) ||
        !watched->isWindowType())
      return false;
    auto* window = static_cast<QWindow*>(watched);
    GuardedBox* guarded = Find(window);
    if (type == QEvent::Expose) {
      if (guarded && !guarded->exposed && window->isExposed()) {
        guarded->exposed = true;
        guarded->kept = down_;
      }
      return false;
    }
    const auto& key = *static_cast<const QKeyEvent*>(event);
    const bool early = guarded && Early(*guarded, key);
    Follow(key);
    return early;
  }

 private:
  GuardedBox* Find(const QWindow* window) {
    std::erase_if(boxes_, [](const GuardedBox& guarded) { return !guarded.box; });
    for (GuardedBox& guarded : boxes_)
      if (guarded.box->windowHandle() == window) return &guarded;
    return nullptr;
  }

  bool Early(GuardedBox& guarded, const QKeyEvent& key) const {
    if (!guarded.exposed) return true;
    const qint64 id = KeyOf(key);
    const bool press = key.type() == QEvent::KeyPress;
    if (guarded.kept.contains(id)) {
      if (key.isAutoRepeat()) return true;
      guarded.kept.remove(id);
      // Released: the release of a press the box did not get. Pressed again without a release seen: the
      // release went to a window the box blocks, and this press is judged as any other.
      if (!press) return true;
    }
    if (!press || guarded.pauseSeen) return false;
    if (lastKey_ && SinceLastKey(key) < kKeyBurstGapMs) {
      guarded.kept.insert(id);
      return true;
    }
    guarded.pauseSeen = true;
    return false;
  }

  // By the desktop's clock (the X server's milliseconds, which wrap at 32 bits; a key stamped before the
  // last one is not taken for part of its burst). A key Qt delivers again as a copy has lost its stamp:
  // with a screen reader listening, Qt holds each key until the reader has let it pass, then sends a copy
  // stamped 0. Such keys are timed as they arrive.
  quint32 SinceLastKey(const QKeyEvent& key) const {
    if (key.timestamp() && lastKey_->stamp) return quint32(key.timestamp() - lastKey_->stamp);
    return quint32(arrivals_.elapsed() - lastKey_->arrival);
  }

  void Follow(const QKeyEvent& key) {
    lastKey_ = {key.timestamp(), arrivals_.elapsed()};
    if (key.isAutoRepeat()) return;
    if (key.type() == QEvent::KeyPress)
      down_.insert(KeyOf(key));
    else
      down_.remove(KeyOf(key));
  }

  struct Stamps {
    ulong stamp;     // the desktop's, 0 where Qt's copy lost it
    qint64 arrival;  // of arrivals_
  };

  std::vector<GuardedBox> boxes_;
  QElapsedTimer arrivals_;
  std::optional<Stamps> lastKey_;
  QSet<qint64> down_;
};

KeyWatch* Watch() {
  static QPointer<KeyWatch> watch;
  if (!watch && QCoreApplication::instance()) {
    watch = new KeyWatch;
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
  }
  return watch;
}

}  // namespace

void WatchKeysForBoxes() { Watch(); }

void CloseOnlyByFreshKeys(QWidget& box) {
  if (KeyWatch* watch = Watch()) watch->Guard(box);
}

}  // namespace app_shell
