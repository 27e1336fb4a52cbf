#pragma once

#include <QAccessibleInterface>

namespace app_shell {

// What a screen reader is shown that is no widget of its own and holds nothing: a notification, a
// drawing surface, an item of a list.
class TLeafAccessible : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
};

}  // namespace app_shell
