#pragma once

#include <QLabel>

#include "app_shell/announcements/announcer.h"
#include "app_shell/controls/control.h"
#include "app_shell/controls/enums.h"

namespace app_shell {

// Static text. AutoSize (the default) makes the box follow the text; with AutoSize off and WordWrap on
// the text wraps inside the box and is clipped by it.
class TLabel : public QLabel, public TControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
  Q_PROPERTY(app_shell::TAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
  Q_PROPERTY(bool AnnounceCaption READ AnnounceCaption WRITE SetAnnounceCaption)

 public:
  explicit TLabel(QWidget* parent);

  QWidget* Widget() override { return this; }
  bool CanHoldFocus() const override { return false; }
  QStringList PropertiesNamingControls() const override { return {QStringLiteral("FocusControl")}; }
  void Loaded() override;

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap(); }
  void SetWordWrap(bool wrap);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // The control this label describes; a screen reader reads the label as that control's label.
  QWidget* FocusControl() const { return buddy(); }
  void SetFocusControl(QWidget* control) { setBuddy(control); }

  // A label that shows a result: each new caption set while the window is shown reaches a screen reader
  // as something to speak, once the handler that set it has returned.
  bool AnnounceCaption() const { return announceCaption_; }
  void SetAnnounceCaption(bool announce) { announceCaption_ = announce; }

 private:
  void FitToText();

  bool autoSize_ = true;
  bool loaded_ = false;
  bool announceCaption_ = false;
  TAnnouncer announcer_{*this};
  TAlignment alignment_ = taLeftJustify;
};

}  // namespace app_shell
