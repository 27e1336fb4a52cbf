#include "app_shell/controls/control_kinds.h"

#include <QStringList>
#include <functional>
#include <map>

#include "app_shell/controls/bit_btn.h"
#include "app_shell/controls/button.h"
#include "app_shell/controls/check_box.h"
#include "app_shell/controls/image.h"
#include "app_shell/controls/label.h"
#include "app_shell/controls/list_box.h"
#include "app_shell/controls/panel.h"
#include "app_shell/controls/radio_group.h"
#include "app_shell/controls/scroll_bar.h"

namespace app_shell {

namespace {

template <class Kind>
TControl* Make(QWidget* parent) {
  return new Kind(parent);
}

const std::map<QString, std::function<TControl*(QWidget*)>>& Kinds() {
  static const std::map<QString, std::function<TControl*(QWidget*)>> kinds{
      {QStringLiteral("TLabel"), Make<TLabel>},     {QStringLiteral("TRadioGroup"), Make<TRadioGroup>},
      {QStringLiteral("TPanel"), Make<TPanel>},     {QStringLiteral("TBitBtn"), Make<TBitBtn>},
      {QStringLiteral("TListBox"), Make<TListBox>}, {QStringLiteral("TScrollBar"), Make<TScrollBar>},
      {QStringLiteral("TImage"), Make<TImage>},     {QStringLiteral("TCheckBox"), Make<TCheckBox>},
      {QStringLiteral("TButton"), Make<TButton>},
  };
  return kinds;
}

}  // namespace

TControl* CreateControl(const QString& kind, QWidget* parent) {
  const auto found = Kinds().find(kind);
  return found == Kinds().end() ? nullptr : found->second(parent);
}

QString KnownControlKinds() {
  QStringList names;
  for (const auto& [name, make] : Kinds()) names.append(name);
  return names.join(QStringLiteral(", "));
}

}  // namespace app_shell
