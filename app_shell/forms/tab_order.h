#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "app_shell/controls/control.h"

namespace app_shell {

// The window's tab order, kept in this one place: its controls in the order Tab visits them. It holds the
// controls, never the widgets they put into the order, since a control may replace those whenever it likes
// (a radio group its items, each time its Items are set); every use asks each control for its widgets of now.
class TabOrder {
 public:
  void SetControls(const std::vector<TControl*>& controls);

  // Links Qt's focus chain of the window through the controls' widgets of now, in order, for Tab and
  // Shift+Tab to follow. Widgets that never take the focus are left out: Qt links none of them.
  void Link() const;

  // The first of those widgets that the keyboard can focus (a tab stop, enabled and shown in `window`);
  // none when no control can take the focus.
  QWidget* FirstTabStop(const QWidget& window) const;

 private:
  QList<QWidget*> Widgets() const;

  struct Entry {
    TControl* control;
    // The control's widget, which is the control itself: once it is gone, so is the control.
    QPointer<QWidget> widget;
  };
  std::vector<Entry> entries_;
};

}  // namespace app_shell
