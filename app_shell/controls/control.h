#pragma once

// What every control kind offers the form loader, beside its Qt widget and its properties.

#include <QList>
#include <QStringList>
#include <QWidget>
#include <variant>
#include <vector>

#include "app_shell/controls/events.h"

namespace app_shell {

struct EventProperty {
  const char* name;  // "OnClick", "OnChange", "OnKeyPress"
  std::variant<TNotifyEvent*, TKeyPressEvent*> target;
};

class TControl {
 public:
  virtual ~TControl() = default;

  virtual QWidget* Widget() = 0;

  // The events a description can bind on this kind.
  virtual std::vector<EventProperty> Events() { return {}; }

  // The widgets this control puts into the window's tab order, in order, as they are now: the window asks
  // again at each use, so a control may replace them whenever it likes.
  virtual QList<QWidget*> TabChain() { return {Widget()}; }

  // Whether the control can ever hold the input focus; a label or an image cannot, so no label describes one.
  virtual bool CanHoldFocus() const { return true; }

  // Properties applied after all the others of the description, whose keys come in no set order: a value
  // that depends on a range or on the items (a position, an item index).
  virtual QStringList PropertiesAppliedLast() const { return {}; }

  // Properties whose value names another control of the form; they are set once every control exists.
  virtual QStringList PropertiesNamingControls() const { return {}; }

  // The widget that takes the input focus when the form makes this control its active control.
  virtual QWidget* FocusWidget() { return Widget(); }

  // Called once every property of the description has been applied.
  virtual void Loaded() {}
};

}  // namespace app_shell
