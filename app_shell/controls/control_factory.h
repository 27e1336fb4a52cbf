#pragma once

#include <QString>
#include <QWidget>

#include "app_shell/controls/control.h"

namespace app_shell {

// Creates a control of the named kind ("TLabel", "TRadioGroup", ...) on the parent; nullptr for a kind
// that control_kinds.h does not register. The build generates its definition from that registration, in
// app_shell_all_kinds: for forms that build any kind (the shell's tests); a program's form creates only
// the kinds of its description (TForm::CreateControl).
TControl* CreateControl(const QString& kind, QWidget* parent);

}  // namespace app_shell
