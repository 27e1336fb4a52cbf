#include "app_shell/controls/scroll_bar.h"

#include <QKeyEvent>

namespace app_shell {

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setTracking(true);
  UpdateRange();
  connect(this, &QScrollBar::valueChanged, this, [this] { Fire(OnChange, this); });
}

void TScrollBar::SetAccessibleName(const QString& name) {
  accessibleName_ = name;
  if (!name.isEmpty()) setAccessibleName(name);
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
  // Qt moves a vertical bar's thumb up for Right and down for Left.
  if (orientation() == Qt::Vertical && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (event->key() == Qt::Key_Right) return triggerAction(SliderSingleStepAdd);
    if (event->key() == Qt::Key_Left) return triggerAction(SliderSingleStepSub);
  }
  QScrollBar::keyPressEvent(event);
}

void TScrollBar::SetMin(int min) {
  setMinimum(min);
  UpdateRange();
}

void TScrollBar::SetMax(int max) {
  max_ = max;
  UpdateRange();
}

void TScrollBar::SetPageSize(int pageSize) {
  pageSize_ = qMax(0, pageSize);
  UpdateRange();
}

void TScrollBar::UpdateRange() {
  // A page of PageSize positions ends at Max, so the highest position is Max - PageSize + 1.
  setMaximum(qMax(minimum(), max_ - qMax(0, pageSize_ - 1)));
}

}  // namespace app_shell
