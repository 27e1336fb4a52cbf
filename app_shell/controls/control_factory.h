#pragma once

#include <QString>
#include <QWidget>

#include "app_shell/controls/control.h"

namespace app_shell {

// Creates a control of the named kind ("TLabel", "TRadioGroup", ...) on the parent; nullptr for a kind
// that control_kinds.h does not register. The build generates its definition from that registration.
TControl* CreateControl(const QString& kind, QWidget* parent);

}  // namespace app_shell
