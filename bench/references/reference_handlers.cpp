// What the reference windows' handlers share; apart from the windows, so that a reference without
// handlers links none of it.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <map>

#include "reference_window.h"

namespace reference {

namespace {

class KeyHandler : public QObject {
 public:
  KeyHandler(QWidget& widget, Qt::Key key, std::function<void()> pressed)
      : QObject(&widget), key_(key), pressed_(std::move(pressed)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != key_) return false;
    pressed_();
    return true;
  }

 private:
  Qt::Key key_;
  std::function<void()> pressed_;
};

// A notification of the source's: Qt 6.4's accessibility has no announcement event, and a notification
// that shows is what a screen reader speaks at once.
class Notification : public QAccessibleInterface {
 public:
  explicit Notification(QWidget& source) : source_(&source) {}

  void Show(const QString& text) {
    if (!text_.isEmpty() && text != text_) {
      text_ = text;
      QAccessibleEvent renamed(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&renamed);
    }
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

  // Shows the text once no other has come for half a second.
  void ShowWhenSettled(const QString& text) {
    pending_ = text;
    if (!settling_) {
      settling_ = new QTimer(source_.data());
      settling_->setSingleShot(true);
      settling_->setInterval(500);
      settling_->setTimerType(Qt::PreciseTimer);
      QObject::connect(settling_, &QTimer::timeout, source_.data(), [this] { Show(pending_); });
    }
    settling_->start();
  }

  bool isValid() const override { return !source_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return source_ ? source_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(source_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return source_ ? QRect(source_->mapToGlobal(QPoint(0, 0)), source_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> source_;
  QString text_;
  QString pending_;
  QTimer* settling_ = nullptr;
};

Notification& NotificationOf(QWidget& source) {
  static std::map<QWidget*, Notification*> notifications;
  Notification*& notification = notifications[&source];
  if (!notification) {
    notification = new Notification(source);
    QAccessible::registerAccessibleInterface(notification);
  }
  return *notification;
}

}  // namespace

void Announce(QWidget& source, const QString& text) {
  QTimer::singleShot(0, &source, [&source, text] { NotificationOf(source).Show(text); });
}

void AnnounceWhenSettled(QWidget& source, const QString& text) {
  NotificationOf(source).ShowWhenSettled(text);
}

void Describe(QWidget& widget, const QString& description) {
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

QList<QRadioButton*> Items(const QGroupBox& group) {
  return group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

void OnKey(QWidget& widget, Qt::Key key, std::function<void()> pressed) {
  new KeyHandler(widget, key, std::move(pressed));
}

void SetColor(QLabel& panel, QColor color) {
  QPalette palette = panel.palette();
  palette.setColor(QPalette::Window, color);
  panel.setPalette(palette);
  panel.setAutoFillBackground(true);
}

void Message(QWidget& window, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, window.windowTitle(), text, QMessageBox::Ok, &window);
  box.exec();
}

}  // namespace reference
