#include "app_shell/controls/check_box.h"

namespace app_shell {

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QCheckBox::clicked, this, [this] { Fire(OnClick, this); });
}

}  // namespace app_shell
