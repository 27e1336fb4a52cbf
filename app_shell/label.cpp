#include "label.h"

#include <QAccessible>
#include <QTimer>

#include "announcement.h"

namespace app_shell {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TLabel::~TLabel() {
  if (announcement_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement_));
}

void TLabel::Loaded() {
  loaded_ = true;
  FitToText();
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(caption);
  FitToText();
  if (announceCaption_ && isVisible()) AnnounceAfterHandler();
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

void TLabel::AnnounceAfterHandler() {
  // A handler often moves the focus after writing its result; the screen reader speaks the focus change
  // at once, so the result is sent after it, or the focus change would cut it off.
  if (announcementPending_) return;
  announcementPending_ = true;
  QTimer::singleShot(0, this, [this] {
    announcementPending_ = false;
    if (text().isEmpty() || !isVisible()) return;
    if (!announcement_) {
      announcement_ = new TAnnouncement(this);
      QAccessible::registerAccessibleInterface(announcement_);
    }
    announcement_->Announce(text());
  });
}

}  // namespace app_shell
