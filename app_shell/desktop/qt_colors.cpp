#include "app_shell/desktop/qt_colors.h"

#include <QWidget>

namespace app_shell {

namespace {

QPalette::ColorRole RoleOf(TColor color) {
  switch (static_cast<std::uint32_t>(color)) {
    case static_cast<std::uint32_t>(clBtnText):
      return QPalette::ButtonText;
    case static_cast<std::uint32_t>(clWindow):
      return QPalette::Base;
    case static_cast<std::uint32_t>(clWindowText):
      return QPalette::WindowText;
    case static_cast<std::uint32_t>(clHighlight):
      return QPalette::Highlight;
    case static_cast<std::uint32_t>(clHighlightText):
      return QPalette::HighlightedText;
    default:
      return QPalette::Window;  // clBtnFace and any other system colour
  }
}

}  // namespace

QColor ToQColor(TColor color, const QPalette& palette) {
  if (IsSystemColor(color)) return palette.color(RoleOf(color));
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

void SetBackgroundColor(QWidget& widget, TColor color) {
  widget.setAutoFillBackground(true);
  // An empty palette resolves nothing of its own, so every role follows the parent again.
  QPalette own;
  if (!IsSystemColor(color)) own.setColor(QPalette::Window, ToQColor(color, own));
  widget.setPalette(own);
  widget.setBackgroundRole(IsSystemColor(color) ? RoleOf(color) : QPalette::Window);
}

}  // namespace app_shell
