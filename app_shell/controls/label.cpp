#include "app_shell/controls/label.h"

#include "app_shell/controls/accessible_text.h"

namespace app_shell {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::Loaded() {
  loaded_ = true;
  FitToText();
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  SetAccessibleNameIfChanged(*this, caption);
  FitToText();
  if (announceCaption_) announcer_.AnnounceAfterHandler(text());
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToText();
}

void TLabel::SetWordWrap(bool wrap) {
  setWordWrap(wrap);
  FitToText();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  const Qt::Alignment horizontal = alignment == taCenter         ? Qt::AlignHCenter
                                   : alignment == taRightJustify ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
  setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::FitToText() {
  // While the description is applied the box keeps its given size; AutoSize acts once it is loaded.
  if (!loaded_ || !autoSize_) return;
  const QFontMetrics metrics = fontMetrics();
  if (wordWrap()) {
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width(), 100000), Qt::TextWordWrap, text());
    resize(width(), qMax(bounds.height(), metrics.height()));
  } else {
    resize(metrics.horizontalAdvance(text()), metrics.height());
  }
}

}  // namespace app_shell
