#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include "app_shell/controls/list_box.h"

namespace app_shell {

// A list box as a screen reader sees it: a list of its items, labelled by the label whose FocusControl it
// is. Qt's own list interface reports no label, and it cannot be extended, so this one stands in for it.
class TListBoxAccessible : public QAccessibleWidget {
 public:
  explicit TListBoxAccessible(TListBox* list);
  ~TListBoxAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  TListBox* List() const { return static_cast<TListBox*>(widget()); }

  // One interface for each row asked for, owned by Qt's registry of interfaces.
  mutable QHash<int, QAccessible::Id> items_;
};

}  // namespace app_shell
