#include "app_shell/controls/button.h"

#include <QKeyEvent>

namespace app_shell {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::SetCaption(const QString& caption) { setText(caption); }

void TButton::keyPressEvent(QKeyEvent* event) {
  // Outside a dialog a QPushButton ignores Enter; here the focused button takes it.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    if (!event->isAutoRepeat()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TButton::Click() { Fire(OnClick, this); }

}  // namespace app_shell
