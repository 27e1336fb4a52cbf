#include "app_shell/controls/panel.h"

#include <QEvent>

#include "app_shell/announcements/input_settling.h"
#include "app_shell/controls/accessible_text.h"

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
  if (announceCaption_) announcer_.AnnounceAfterHandler(text());
}

void TPanel::SetColor(TColor color, const QString& colorName) {
  const QString before = accessibleDescription();
  color_ = color;
  colorName_ = colorName;
  SetBackgroundColor(*this, color);  // its palette change may have told the new colour already
  UpdateAccessibleText();
  if (announceColor_ && accessibleDescription() != before)
    announcer_.AnnounceWhenSettled(accessibleName() + QLatin1Char(' ') + accessibleDescription());
}

void TPanel::SetAccessibleName(const QString& name) {
  accessibleName_ = name;
  UpdateAccessibleText();
}

void TPanel::SetAnnounceColor(bool announce) {
  announceColor_ = announce;
  if (announce) TInputSettling::Watch();
}

void TPanel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // A system colour shows as the desktop's palette has it now.
  if (event->type() == QEvent::PaletteChange) UpdateAccessibleText();
}

void TPanel::UpdateAccessibleText() {
  // Never its inner name, which the window does not show.
  const QString name = accessibleName_.isEmpty() ? text() : accessibleName_;
  SetAccessibleNameIfChanged(*this, name);
  // Its colour is its value, as it shows now.
  const QColor shown = ToQColor(color_, palette());
  QString description = QString::fromStdString(PartsInWords(static_cast<std::uint8_t>(shown.red()),
                                                            static_cast<std::uint8_t>(shown.green()),
                                                            static_cast<std::uint8_t>(shown.blue())));
  if (!colorName_.isEmpty()) description = colorName_ + QStringLiteral(": ") + description;
  SetAccessibleDescriptionIfChanged(*this, description);
}

}  // namespace app_shell
