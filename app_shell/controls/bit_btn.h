#pragma once

#include "app_shell/controls/button.h"
#include "app_shell/controls/enums.h"

namespace app_shell {

// A push button with a glyph. Of Kind bkClose it reads "&Close" unless the description gives a caption,
// shows a close glyph and closes the window that holds it.
class TBitBtn : public TButton {
  Q_OBJECT
  Q_PROPERTY(app_shell::TBitBtnKind Kind READ Kind WRITE SetKind)

 public:
  explicit TBitBtn(QWidget* parent);

  void SetCaption(const QString& caption) override;
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind kind);

 protected:
  void Click() override;

 private:
  TBitBtnKind kind_ = bkCustom;
  bool captionGiven_ = false;
};

}  // namespace app_shell
