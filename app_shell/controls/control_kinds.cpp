#include "app_shell/controls/control_kinds.h"

#include <QStringList>
#include <algorithm>

namespace app_shell {

const std::vector<ControlKind>& ControlKinds() {
  static const std::vector<ControlKind> kinds{
      {"TBitBtn", "app_shell/controls/bit_btn.h"},          // a button with a glyph: the close button
      {"TButton", "app_shell/controls/button.h"},           // a push button
      {"TCheckBox", "app_shell/controls/check_box.h"},      // a box that is ticked or not
      {"TImage", "app_shell/controls/image.h"},             // a box that shows a picture
      {"TLabel", "app_shell/controls/label.h"},             // static text
      {"TListBox", "app_shell/controls/list_box.h"},        // a single-selection list
      {"TPanel", "app_shell/controls/panel.h"},             // a raised box with a caption and a colour
      {"TRadioGroup", "app_shell/controls/radio_group.h"},  // a captioned box of radio items
      {"TScrollBar", "app_shell/controls/scroll_bar.h"},    // a bar with a position in a range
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
