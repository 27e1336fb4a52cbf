#pragma once

#include <QString>
#include <QWidget>

#include "app_shell/controls/control.h"

namespace app_shell {

// Creates a control of the named kind ("TLabel", "TRadioGroup", ...) on the parent; nullptr for an
// unknown kind.
TControl* CreateControl(const QString& kind, QWidget* parent);

// The kinds CreateControl knows, for error messages.
QString KnownControlKinds();

}  // namespace app_shell
