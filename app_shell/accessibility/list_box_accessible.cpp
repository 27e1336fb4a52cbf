/*
 * Presents the rows of a list box as child interfaces, each made when first asked for. child()
 * registers a new one with Qt and keeps its id in items_, where indexOfChild() looks it up;
 * childAt() and focusChild() both go through child(). An interface holds a row number, not a list
 * item, so it describes whatever stands at that row now.
 */
#include "app_shell/accessibility/list_box_accessible.h"

#include <QPointer>

#include "app_shell/announcements/leaf_accessible.h"

namespace app_shell {

namespace {

// One item of a list box: its text, whether it is selected or current, and the Toggle action that
// selects it.
class ListItemAccessible : public TLeafAccessible, public QAccessibleActionInterface {
 public:
  ListItemAccessible(TListBox* list, int row) : list_(list), row_(row) {}

  // After the list shrinks, an interface may outlive its row: with 3 items left, row 3 is invalid
  // until a fourth is added.
  bool isValid() const override { return list_ && row_ < list_->count(); }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && isValid() ? list_->item(row_)->text() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = list_->item(row_)->isSelected();
    state.focused = list_->currentRow() == row_;
    // Both rectangles are in screen coordinates, so an item scrolled wholly out of the list no
    // longer meets it.
    state.invisible = !QRect(list_->mapToGlobal(QPoint(0, 0)), list_->size()).intersects(rect());
    return state;
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect inView = list_->visualItemRect(list_->item(row_));
    // visualItemRect() answers in viewport coordinates; mapping from the list itself would be off
    // by its frame.
    return {list_->viewport()->mapToGlobal(inView.topLeft()), inView.size()};
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& action) override {
    if (action == toggleAction() && isValid() && list_->isEnabled()) list_->SetItemIndex(row_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TListBox> list_;
  int row_;
};

}  // namespace

TListBoxAccessible::TListBoxAccessible(TListBox* list) : QAccessibleWidget(list, QAccessible::List) {}

TListBoxAccessible::~TListBoxAccessible() {
  // The items name no QObject, so Qt does not drop them when a widget is destroyed; they are
  // deleted here by id.
  for (QAccessible::Id id : std::as_const(items_)) QAccessible::deleteAccessibleInterface(id);
}

int TListBoxAccessible::childCount() const { return List()->count(); }

QAccessibleInterface* TListBoxAccessible::child(int index) const {
  // Checked before the lookup, since items_ may still hold rows the list no longer has.
  if (index < 0 || index >= List()->count()) return nullptr;
  if (const auto known = items_.constFind(index); known != items_.constEnd())
    return QAccessible::accessibleInterface(*known);
  auto* item = new ListItemAccessible(List(), index);
  items_.insert(index, QAccessible::registerAccessibleInterface(item));
  return item;
}

int TListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (auto item = items_.constBegin(); item != items_.constEnd(); ++item)
    if (QAccessible::accessibleInterface(item.value()) == child) return item.key();
  // Also the answer for a row never asked for through child().
  return -1;
}

QAccessibleInterface* TListBoxAccessible::childAt(int x, int y) const {
  const QListWidgetItem* item = List()->itemAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
  return item ? child(List()->row(item)) : nullptr;
}

QAccessibleInterface* TListBoxAccessible::focusChild() const {
  // currentRow() is -1 when no item is current.
  if (List()->hasFocus() && List()->currentRow() >= 0) return child(List()->currentRow());
  return QAccessibleWidget::focusChild();
}

}  // namespace app_shell
