#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "app_shell/controls/control.h"

namespace app_shell {

// A framed, captioned box of radio items laid out in Columns columns, filled top to bottom, column after
// column. ItemIndex is -1 until the user picks an item. OnClick fires when the user moves the selection to
// another item, by mouse, by the arrow keys or by Space. One item is a tab stop: the selected one, or the
// first while nothing is selected, which takes the focus without being selected.
class TRadioGroup : public QGroupBox, public TControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
  Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

 public:
  explicit TRadioGroup(QWidget* parent);

  QWidget* Widget() override { return this; }
  std::vector<EventProperty> Events() override { return {{"OnClick", &OnClick}}; }
  QList<QWidget*> TabChain() override;
  // An index into the items.
  QStringList PropertiesAppliedLast() const override { return {QStringLiteral("ItemIndex")}; }
  // The tab stop item; the group itself while it has no items.
  QWidget* FocusWidget() override;

  QString Caption() const { return title(); }
  void SetCaption(const QString& caption);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  QStringList Items() const { return items_; }
  void SetItems(const QStringList& items);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  QRadioButton* Item(int index) const { return buttons_.value(index); }
  // The item that Tab and the window's active control go to.
  QRadioButton* TabStopItem() const;

  TNotifyEvent OnClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ArrangeItems();
  void UserSelects(int index);
  void UpdateTabStops();

  QButtonGroup group_;
  QList<QRadioButton*> buttons_;
  QStringList items_;
  int columns_ = 1;
  int itemIndex_ = -1;
};

}  // namespace app_shell
