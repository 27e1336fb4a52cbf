#pragma once

#include <QLabel>

#include "app_shell/announcements/caption_announcer.h"
#include "app_shell/controls/control.h"
#include "app_shell/desktop/qt_colors.h"

namespace app_shell {

// A raised box (bevel width 1) with its caption centred and a settable colour. Not a tab stop.
class TPanel : public QLabel, public TControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(app_shell::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(bool AnnounceCaption READ AnnounceCaption WRITE SetAnnounceCaption)

 public:
  explicit TPanel(QWidget* parent);

  QWidget* Widget() override { return this; }
  QList<QWidget*> TabChain() override { return {}; }
  void Loaded() override;

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // A panel that shows a result: each new caption set while the window is shown reaches a screen reader
  // as something to speak, once the handler that set it has returned.
  bool AnnounceCaption() const { return announcer_.Enabled(); }
  void SetAnnounceCaption(bool announce) { announcer_.SetEnabled(announce); }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void UpdateAccessibleText();

  TColor color_ = clBtnFace;
  TCaptionAnnouncer announcer_{*this};
};

}  // namespace app_shell
