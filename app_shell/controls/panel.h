#pragma once

#include <QLabel>

#include "app_shell/announcements/announcer.h"
#include "app_shell/controls/control.h"
#include "app_shell/desktop/qt_colors.h"

namespace app_shell {

// A raised box (bevel width 1) with its caption centred and a settable colour. Not a tab stop.
class TPanel : public QLabel, public TControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(app_shell::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(QString AccessibleName READ AccessibleName WRITE SetAccessibleName)
  Q_PROPERTY(bool AnnounceCaption READ AnnounceCaption WRITE SetAnnounceCaption)
  Q_PROPERTY(bool AnnounceColor READ AnnounceColor WRITE SetAnnounceColor)

 public:
  explicit TPanel(QWidget* parent);

  QWidget* Widget() override { return this; }
  QList<QWidget*> TabChain() override { return {}; }
  void Loaded() override;

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color) { SetColor(color, QString()); }
  // The colour and what it is called ("серый"), which a screen reader tells before its parts.
  void SetColor(TColor color, const QString& colorName);

  // What a screen reader calls the panel where its caption does not say what it shows; without one, its
  // caption, or its inner name when it has none.
  QString AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const QString& name);

  // A panel that shows a result: each new caption set while the window is shown reaches a screen reader
  // as something to speak, once the handler that set it has returned.
  bool AnnounceCaption() const { return announceCaption_; }
  void SetAnnounceCaption(bool announce) { announceCaption_ = announce; }
  // A panel whose colour is the result: each new colour reaches a screen reader, in words, once the
  // user's input has settled.
  bool AnnounceColor() const { return announceColor_; }
  void SetAnnounceColor(bool announce);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void UpdateAccessibleText();

  TColor color_ = clBtnFace;
  QString colorName_;
  QString accessibleName_;
  bool announceCaption_ = false;
  bool announceColor_ = false;
  TAnnouncer announcer_{*this};
};

}  // namespace app_shell
