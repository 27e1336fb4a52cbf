#pragma once

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace app_shell {

// A radio item or a check box as a screen reader sees it. Its Press and Toggle actions do what a click
// does, handler included: Qt's own toggle action changes the state behind the handler's back. A radio
// item tells its place in its group ("2 из 4") and is not labelled by the group, whose caption a screen
// reader then speaks once on entering the group rather than with every item.
class TToggleAccessible : public QAccessibleWidget {
 public:
  TToggleAccessible(QAbstractButton* button, QAccessible::Role role);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
  QString Place() const;
};

}  // namespace app_shell
