#include "app_shell/controls/bit_btn.h"

#include "app_shell/controls/close_glyph.h"

namespace app_shell {

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {}

void TBitBtn::SetCaption(const QString& caption) {
  captionGiven_ = true;
  TButton::SetCaption(caption);
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  setIcon(kind == bkClose ? CloseGlyph() : QIcon());
  if (kind == bkClose && !captionGiven_) TButton::SetCaption(QStringLiteral("&Close"));
}

void TBitBtn::Click() {
  TButton::Click();
  if (kind_ == bkClose) window()->close();
}

}  // namespace app_shell
