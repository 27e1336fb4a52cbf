#include "app_shell/controls/panel.h"

#include <QEvent>

namespace app_shell {

TPanel::TPanel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
  SetColor(clBtnFace);
}

void TPanel::Loaded() { UpdateAccessibleText(); }

void TPanel::SetCaption(const QString& caption) {
  setText(caption);
  UpdateAccessibleText();
  announcer_.CaptionChanged();
}

void TPanel::SetColor(TColor color) {
  color_ = color;
  SetBackgroundColor(*this, color);
  UpdateAccessibleText();
}

void TPanel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // A system colour shows as the desktop's palette has it now.
  if (event->type() == QEvent::PaletteChange) UpdateAccessibleText();
}

void TPanel::UpdateAccessibleText() {
  // A panel without a caption is known to a screen reader by its name; its colour is its value.
  setAccessibleName(text().isEmpty() ? objectName() : text());
  const QColor shown = ToQColor(color_, palette());
  setAccessibleDescription(
      QStringLiteral("RGB %1, %2, %3").arg(shown.red()).arg(shown.green()).arg(shown.blue()));
}

}  // namespace app_shell
