#include "app_shell/forms/tab_order.h"

namespace app_shell {

void TabOrder::SetControls(const std::vector<TControl*>& controls) {
  entries_.clear();
  for (TControl* control : controls) entries_.push_back({control, control->Widget()});
}

QList<QWidget*> TabOrder::Widgets() const {
  QList<QWidget*> widgets;
  for (const Entry& entry : entries_)
    if (entry.widget) widgets.append(entry.control->TabChain());
  return widgets;
}

void TabOrder::Link() const {
  QWidget* previous = nullptr;
  for (QWidget* widget : Widgets()) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

QWidget* TabOrder::FirstTabStop(const QWidget& window) const {
  for (QWidget* widget : Widgets()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(&window))
      return widget;
  }
  return nullptr;
}

}  // namespace app_shell
