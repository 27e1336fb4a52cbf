#include "app_shell/controls/close_glyph.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "app_shell/controls/close_glyph_pixels.h"

namespace app_shell {

namespace {

// Painted on demand, so the glyph stays sharp on dense screens; at its usual size it is taken as painted.
class CloseGlyphEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const bool greyed = mode == QIcon::Disabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    const QColor frame = greyed ? QColor(128, 128, 128) : QColor(0, 0, 0);
    const QColor door = greyed ? QColor(192, 192, 192) : QColor(0, 128, 128);
    // The door frame, the open door leaf and its handle.
    painter->setPen(QPen(frame, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(3.5, 1.5, 9, 13));
    painter->setBrush(door);
    painter->drawPolygon(
        QPolygonF({QPointF(3.5, 1.5), QPointF(9.5, 3.5), QPointF(9.5, 15.5), QPointF(3.5, 14.5)}));
    painter->setPen(Qt::NoPen);
    painter->setBrush(greyed ? frame : QColor(255, 255, 0));
    painter->drawEllipse(QPointF(8, 9), 0.9, 0.9);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (size == QSize(16, 16)) {
      const auto& pixels = mode == QIcon::Disabled ? kCloseGlyphGreyed : kCloseGlyphNormal;
      return QPixmap::fromImage(
          QImage(reinterpret_cast<const uchar*>(pixels.data()), 16, 16, QImage::Format_ARGB32_Premultiplied));
    }
    QPixmap image(size);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return image;
  }

  QIconEngine* clone() const override { return new CloseGlyphEngine; }
};

}  // namespace

QIcon CloseGlyph() { return QIcon(new CloseGlyphEngine); }

}  // namespace app_shell
