#include "app_shell/controls/scroll_bar.h"

namespace app_shell {

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setTracking(true);
  UpdateRange();
  connect(this, &QScrollBar::valueChanged, this, [this] {
    setAccessibleDescription(QString::number(value()));
    Fire(OnChange, this);
  });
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
