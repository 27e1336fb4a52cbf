#pragma once

#include <QTest>
#include <QWidget>

#include "app_shell/forms/form_loader.h"

namespace app_shell::testing {

// The style, palette and locale settings that the programs use; call once in initTestCase().
void PrepareDesktop();

// Shows the window and waits until it is active, as a user would find it.
bool ShowAndActivate(QWidget& window);

// A real left click in the middle of the widget.
void Click(QWidget* widget);

// A real key press and release delivered as the character `character` (works for Cyrillic letters too).
void TypeCharacter(QWidget* widget, QChar character);

}  // namespace app_shell::testing
