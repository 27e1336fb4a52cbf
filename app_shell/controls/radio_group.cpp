#include "app_shell/controls/radio_group.h"

#include <QKeyEvent>

#include "app_shell/controls/accessible_text.h"
#include "app_shell/controls/radio_item.h"

namespace app_shell {

namespace {

// Room that the frame and the caption take from the box.
constexpr int kItemsLeft = 8;
constexpr int kItemsRight = 2;
constexpr int kItemsBottom = 4;

}  // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
  group_.setExclusive(true);
  connect(&group_, &QButtonGroup::idClicked, this, &TRadioGroup::UserSelects);
}

QList<QWidget*> TRadioGroup::TabChain() {
  QList<QWidget*> chain;
  for (QRadioButton* button : buttons_) chain.append(button);
  return chain;
}

QWidget* TRadioGroup::FocusWidget() {
  if (QRadioButton* item = TabStopItem()) return item;
  return this;
}

void TRadioGroup::SetCaption(const QString& caption) {
  setTitle(caption);
  SetAccessibleNameIfChanged(*this, caption);
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = qMax(1, columns);
  ArrangeItems();
}

void TRadioGroup::SetItems(const QStringList& items) {
  items_ = items;
  qDeleteAll(buttons_);
  buttons_.clear();
  itemIndex_ = -1;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new TRadioItem(items[i], this);
    button->installEventFilter(this);
    group_.addButton(button, i);
    buttons_.append(button);
  }
  UpdateTabStops();
  // Placed before they are shown: Qt sizes a shown widget that has no size yet to its text first.
  ArrangeItems();
  for (QRadioButton* button : buttons_) button->show();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= buttons_.size()) {
    // An exclusive group cannot uncheck its last checked item.
    group_.setExclusive(false);
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_.setExclusive(true);
    itemIndex_ = -1;
  } else {
    buttons_[index]->setChecked(true);
    itemIndex_ = index;
  }
  UpdateTabStops();
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || buttons_.isEmpty()) return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  int step = 0;
  if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
  if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
  if (step == 0) return QGroupBox::eventFilter(watched, event);

  // The arrow keys move the selection through the items in order, wrapping at either end.
  const int from = buttons_.indexOf(static_cast<QRadioButton*>(watched));
  const int count = static_cast<int>(buttons_.size());
  const int to = ((from < 0 ? 0 : from) + step + count) % count;
  buttons_[to]->setFocus(Qt::OtherFocusReason);
  buttons_[to]->setChecked(true);
  UserSelects(to);
  return true;
}

void TRadioGroup::ArrangeItems() {
  if (buttons_.isEmpty()) return;
  const int count = static_cast<int>(buttons_.size());
  const int rows = (count + columns_ - 1) / columns_;
  const int top = fontMetrics().height();
  const int itemsHeight = qMax(0, height() - top - kItemsBottom);
  const int itemWidth = qMax(0, (width() - kItemsLeft - kItemsRight) / columns_);
  const int itemHeight = itemsHeight / rows;
  const int topMargin = top + (itemsHeight % rows) / 2;
  for (int i = 0; i < count; ++i) {
    const int column = i / rows;
    const int row = i % rows;
    buttons_[i]->setGeometry(kItemsLeft + column * itemWidth, topMargin + row * itemHeight, itemWidth,
                             itemHeight);
  }
}

void TRadioGroup::UserSelects(int index) {
  if (index == itemIndex_) return;
  itemIndex_ = index;
  UpdateTabStops();
  Fire(OnClick, this);
}

QRadioButton* TRadioGroup::TabStopItem() const {
  if (QRadioButton* selected = Item(itemIndex_)) return selected;
  return buttons_.value(0);
}

void TRadioGroup::UpdateTabStops() {
  // With nothing selected the first item is the tab stop, so that the keyboard can reach the group; it takes
  // the focus unselected.
  const QRadioButton* tabStop = TabStopItem();
  for (QRadioButton* button : buttons_)
    button->setFocusPolicy(button == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace app_shell
