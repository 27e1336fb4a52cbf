#include "app_shell/controls/image.h"

#include <QPainter>

namespace app_shell {

TImage::TImage(QWidget* parent)
    : QWidget(parent), picture_([this] {
        setAccessibleDescription(
            QStringLiteral("%1 x %2").arg(picture_.Image().width()).arg(picture_.Image().height()));
        update();
      }) {
  setFocusPolicy(Qt::NoFocus);
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.Image().isNull()) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.drawImage(QPoint(0, 0), picture_.Image());
}

}  // namespace app_shell
