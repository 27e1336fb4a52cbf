#pragma once

#include <QListWidget>

#include "app_shell/controls/control.h"

namespace app_shell {

// A single-selection list. OnKeyPress fires for each key that arrives as a character, before the list
// handles the key itself; ItemIndex is -1 while nothing is selected.
class TListBox : public QListWidget, public TControl {
  Q_OBJECT
  Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
  Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

 public:
  explicit TListBox(QWidget* parent);

  QWidget* Widget() override { return this; }
  std::vector<EventProperty> Events() override { return {{"OnKeyPress", &OnKeyPress}}; }
  // An index into the items.
  QStringList PropertiesAppliedLast() const override { return {QStringLiteral("ItemIndex")}; }

  QStringList Items() const;
  void SetItems(const QStringList& items);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);
  int ItemIndex() const;
  void SetItemIndex(int index);

  TKeyPressEvent OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  int itemHeight_ = 13;
};

}  // namespace app_shell
