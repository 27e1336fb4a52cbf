// What the reference windows' handlers share; apart from the windows, so that a reference without
// handlers links none of it.

#include <QKeyEvent>
#include <QMessageBox>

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

}  // namespace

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
