#pragma once

#include <QLabel>

#include "control.h"
#include "qt_colors.h"

namespace app_shell {

// A raised box (bevel width 1) with its caption centred and a settable colour. Not a tab stop.
class TPanel : public QLabel, public TControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(app_shell::TColor Color READ Color WRITE SetColor)

 public:
  explicit TPanel(QWidget* parent);

  QWidget* Widget() override { return this; }
  QList<QWidget*> TabChain() override { return {}; }
  void Loaded() override;

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void UpdateAccessibleText();

  TColor color_ = clBtnFace;
};

}  // namespace app_shell
