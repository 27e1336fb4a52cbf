/*
 * Carries a form's font description over to Qt: styles gather as flags by name, ToQFont makes the
 * font, and ApplyFontDescription puts it on a widget along with the colour, which Qt keeps in the
 * palette and not in the font.
 */
#include "app_shell/desktop/shell_font.h"

#include <QWidget>
#include <cstdlib>

#include "app_shell/desktop/qt_colors.h"

namespace app_shell {

// Each assignment also yields the true that is returned; naming a style twice changes nothing.
bool FontDescription::AddStyle(const QString& style) {
  if (style == QLatin1String("fsBold")) return bold = true;
  if (style == QLatin1String("fsItalic")) return italic = true;
  if (style == QLatin1String("fsUnderline")) return underline = true;
  if (style == QLatin1String("fsStrikeOut")) return strikeOut = true;
  return false;
}

const QStringList& KnownCharsets() {
  static const QStringList charsets{QStringLiteral("DEFAULT_CHARSET"), QStringLiteral("ANSI_CHARSET"),
                                    QStringLiteral("RUSSIAN_CHARSET")};
  return charsets;
}

QFont ToQFont(const FontDescription& description) {
  QFont font;
  // Faces close to the bitmap "MS Sans Serif" in width, all with Cyrillic letters.
  font.setFamilies({description.name, QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  // Drops the sign, as Qt takes only sizes above zero: -11 and 11 both give 11 pixels.
  font.setPixelSize(std::abs(description.height));
  font.setBold(description.bold);
  font.setItalic(description.italic);
  font.setUnderline(description.underline);
  font.setStrikeOut(description.strikeOut);
  return font;
}

void ApplyFontDescription(QWidget& widget, const FontDescription& description) {
  widget.setFont(ToQFont(description));
  if (!IsSystemColor(description.color)) {
    // Starts from the widget's own palette, so that its other colours, such as a background, are
    // kept.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ToQColor(description.color, palette));
    widget.setPalette(palette);
  }
}

}  // namespace app_shell
