#pragma once

#include <QCheckBox>

#include "app_shell/controls/control.h"

namespace app_shell {

// A check box with a caption; OnClick fires each time the user toggles it (mouse or Space).
class TCheckBox : public QCheckBox, public TControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)

 public:
  explicit TCheckBox(QWidget* parent);

  QWidget* Widget() override { return this; }
  std::vector<EventProperty> Events() override { return {{"OnClick", &OnClick}}; }
  QStringList PropertiesAppliedLast() const override { return {QStringLiteral("Checked")}; }

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

  TNotifyEvent OnClick;
};

}  // namespace app_shell
