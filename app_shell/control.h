#pragma once

// What every control kind offers the form loader, beside its Qt widget and its properties.

#include <QList>
#include <QWidget>
#include <variant>
#include <vector>

#include "events.h"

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

  // The widgets this control puts into the window's tab chain, in order.
  virtual QList<QWidget*> TabChain() { return {Widget()}; }

  // Whether the control can ever hold the input focus; a label or an image cannot, so no label describes one.
  virtual bool CanHoldFocus() const { return true; }

  // Called once every property of the description has been applied.
  virtual void Loaded() {}
};

}  // namespace app_shell
