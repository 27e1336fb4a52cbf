#pragma once

#include <QWidget>

#include "app_shell/controls/control.h"
#include "app_shell/graphics/picture.h"

namespace app_shell {

// A box that shows its picture at the top-left corner, unscaled and clipped to the box; empty at start.
class TImage : public QWidget, public TControl {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent);

  QWidget* Widget() override { return this; }
  bool CanHoldFocus() const override { return false; }
  // Without a caption, a screen reader knows the control by its name.
  void Loaded() override { setAccessibleName(objectName()); }
  QList<QWidget*> TabChain() override { return {}; }

  TPicture* Picture() { return &picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TPicture picture_;
};

}  // namespace app_shell
