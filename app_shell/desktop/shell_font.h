#pragma once

#include <QFont>
#include <QStringList>
#include <optional>

#include "app_shell/core/colors.h"

class QWidget;

namespace app_shell {

// The font of a form description: a face name, a height in pixels (negative: of the characters), a colour
// and styles.
struct FontDescription {
  QString name = QStringLiteral("MS Sans Serif");
  int height = -11;
  TColor color = clWindowText;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  // Adds "fsBold", "fsItalic", "fsUnderline" or "fsStrikeOut"; false for any other name.
  bool AddStyle(const QString& style);
};

// The charsets a description may name; on Unicode text none of them changes anything.
const QStringList& KnownCharsets();

// The Qt font for the description: the named face where it is installed, otherwise the nearest
// sans-serif face with Cyrillic letters, at the same pixel height.
QFont ToQFont(const FontDescription& description);

// Gives the widget (and so every control on it) the font and its colour.
void ApplyFontDescription(QWidget& widget, const FontDescription& description);

}  // namespace app_shell
