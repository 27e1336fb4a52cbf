#include "app_shell/controls/image.h"

#include <QPainter>

#include "app_shell/controls/accessible_text.h"

namespace app_shell {

TImage::TImage(QWidget* parent)
    : QWidget(parent), picture_([this] { PictureChanged(); }, [this] { LoadFailed(); }) {
  setFocusPolicy(Qt::NoFocus);
  UpdateAccessibleName();
}

void TImage::SetPictureWords(const QString& words) {
  words_ = words;
  UpdateAccessibleName();
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.Image().isNull()) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.drawImage(QPoint(0, 0), picture_.Image());
}

void TImage::PictureChanged() {
  words_.clear();
  UpdateAccessibleName();
  setAccessibleDescription(
      QStringLiteral("%1 x %2").arg(picture_.Image().width()).arg(picture_.Image().height()));
  update();
  // After the handler, with the words it gives the picture.
  announcer_.AnnounceAfterHandler([this] { return QStringLiteral("Новая картинка: ") + accessibleName(); });
}

void TImage::LoadFailed() {
  // Before the error report that follows.
  announcer_.AnnounceAfterHandler(QStringLiteral("Картинка не сменилась: ") + accessibleName());
}

void TImage::UpdateAccessibleName() {
  QString name = QStringLiteral("Картинки нет");
  if (!picture_.Image().isNull()) {
    name = QStringLiteral("файл ") + picture_.FileName();
    if (!words_.isEmpty()) name = words_ + QStringLiteral(", ") + name;
  }
  SetAccessibleNameIfChanged(*this, name);
}

}  // namespace app_shell
