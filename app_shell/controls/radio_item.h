#pragma once

#include <QRadioButton>

namespace app_shell {

// One item of a radio group. It answers a click anywhere in its cell, not only on its circle and text.
class TRadioItem : public QRadioButton {
  Q_OBJECT

 public:
  TRadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

 protected:
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace app_shell
