#pragma once

#include <QWidget>

#include "app_shell/announcements/announcer.h"
#include "app_shell/controls/control.h"
#include "app_shell/graphics/picture.h"

namespace app_shell {

// A box that shows its picture at the top-left corner, unscaled and clipped to the box; empty at start.
// A screen reader knows it as an image named by what it shows: "Картинки нет", or the picture's words
// and file. Each new picture is announced; a load that fails announces that the picture shown stayed.
class TImage : public QWidget, public TControl {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent);

  QWidget* Widget() override { return this; }
  bool CanHoldFocus() const override { return false; }
  QList<QWidget*> TabChain() override { return {}; }

  TPicture* Picture() { return &picture_; }

  // What the picture shown is, in words ("Зима"), as far as the program knows it; a new picture drops
  // them.
  void SetPictureWords(const QString& words);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PictureChanged();
  void LoadFailed();
  void UpdateAccessibleName();

  TPicture picture_;
  QString words_;
  TAnnouncer announcer_{*this};
};

}  // namespace app_shell
