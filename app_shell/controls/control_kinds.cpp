#include "app_shell/controls/control_kinds.h"

#include <QStringList>
#include <algorithm>

namespace app_shell {

const std::vector<ControlKind>& ControlKinds() {
  static const std::vector<ControlKind> kinds{
      {"TBitBtn", "app_shell/controls/bit_btn.h"},       {"TButton", "app_shell/controls/button.h"},
      {"TCheckBox", "app_shell/controls/check_box.h"},   {"TImage", "app_shell/controls/image.h"},
      {"TLabel", "app_shell/controls/label.h"},          {"TListBox", "app_shell/controls/list_box.h"},
      {"TPanel", "app_shell/controls/panel.h"},          {"TRadioGroup", "app_shell/controls/radio_group.h"},
      {"TScrollBar", "app_shell/controls/scroll_bar.h"},
  };
  return kinds;
}

const ControlKind* FindControlKind(const QString& name) {
  const auto& kinds = ControlKinds();
  const auto found = std::find_if(kinds.begin(), kinds.end(),
                                  [&](const ControlKind& kind) { return name == QLatin1String(kind.name); });
  return found == kinds.end() ? nullptr : &*found;
}

QString KnownControlKinds() {
  QStringList names;
  for (const ControlKind& kind : ControlKinds()) names.append(QLatin1String(kind.name));
  names.sort();
  return names.join(QStringLiteral(", "));
}

}  // namespace app_shell
