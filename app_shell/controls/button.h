#pragma once

#include <QPushButton>

#include "app_shell/controls/control.h"

namespace app_shell {

// A push button. Enter presses it while it has the focus; it is never the window's default button,
// so Enter elsewhere and Escape never press it.
class TButton : public QPushButton, public TControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

 public:
  explicit TButton(QWidget* parent);

  QWidget* Widget() override { return this; }
  std::vector<EventProperty> Events() override { return {{"OnClick", &OnClick}}; }

  QString Caption() const { return text(); }
  virtual void SetCaption(const QString& caption);

  TNotifyEvent OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // What pressing the button does; a close button closes its window afterwards.
  virtual void Click();
};

}  // namespace app_shell
