#pragma once

#include <QIcon>

namespace app_shell {

// The glyph of a close button: a door standing open, drawn at every scale.
QIcon CloseGlyph();

}  // namespace app_shell
