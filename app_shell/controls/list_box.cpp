#include "app_shell/controls/list_box.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTimer>

namespace app_shell {

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(const TListBox& list) : QStyledItemDelegate(nullptr), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), list_.ItemHeight()};
  }

 private:
  const TListBox& list_;
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setFocusPolicy(Qt::StrongFocus);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* delegate = new FixedHeightDelegate(*this);
  delegate->setParent(this);
  setItemDelegate(delegate);
}

QStringList TListBox::Items() const {
  QStringList items;
  for (int i = 0; i < count(); ++i) items.append(item(i)->text());
  return items;
}

void TListBox::SetItems(const QStringList& items) {
  clear();
  addItems(items);
  // No current item either: else the view makes the first item current, unselected, when the list first
  // takes the focus, and Home or Up cannot select it.
  setCurrentIndex(QModelIndex());
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = qMax(1, height);
  doItemsLayout();
}

int TListBox::ItemIndex() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int index) {
  if (index < 0 || index >= count()) {
    clearSelection();
    setCurrentIndex(QModelIndex());
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

QModelIndex TListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // With no current item the view starts every move at the first item; End still goes to the last.
  if (action == MoveEnd && !currentIndex().isValid() && count() > 0) return indexFromItem(item(count() - 1));
  return QListWidget::moveCursor(action, modifiers);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  bool consumed = false;
  for (QChar character : text) {
    char16_t key = character.unicode();
    Fire(OnKeyPress, this, key);
    if (key == 0) consumed = true;
  }
  if (consumed) return;
  QListWidget::keyPressEvent(event);
}

void TListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // Qt tells a screen reader that the list has the focus, after this; the item that the keys will act
  // on is told after that, so that the screen reader speaks it.
  QTimer::singleShot(0, this, [this] {
    if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive()) return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(currentRow());
    QAccessible::updateAccessibility(&focused);
  });
}

}  // namespace app_shell
