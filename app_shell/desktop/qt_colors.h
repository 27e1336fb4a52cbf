#pragma once

#include <QColor>
#include <QMetaType>
#include <QPalette>

#include "app_shell/core/colors.h"

Q_DECLARE_METATYPE(app_shell::TColor)

namespace app_shell {

// The colour a widget shows for a colour value: system colours from the palette, others exact.
QColor ToQColor(TColor color, const QPalette& palette);

// Gives the widget's background the colour; a system colour keeps following the desktop's palette.
void SetBackgroundColor(QWidget& widget, TColor color);

}  // namespace app_shell
