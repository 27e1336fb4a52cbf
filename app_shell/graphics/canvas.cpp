#include "app_shell/graphics/canvas.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app_shell/desktop/qt_colors.h"

namespace app_shell {

namespace {

// The pixels the rectangle covers: columns Left..Right-1, rows Top..Bottom-1, corners in either order.
QRect Covered(const TRect& rect) {
  const int left = std::min(rect.Left, rect.Right);
  const int top = std::min(rect.Top, rect.Bottom);
  return QRect(left, top, std::max(rect.Left, rect.Right) - left, std::max(rect.Top, rect.Bottom) - top);
}

}  // namespace

void TCanvas::Describe(const QString& words) {
  described_.removeAll(words);
  described_.append(words);
  if (onDescribed_) onDescribed_();
}

void TCanvas::Ellipse(const TRect& rect) {
  Draw(rect, [this](QPainter& painter, const QRect& covered) {
    painter.setPen(QPen(Resolved(pen_.Color), 1, Qt::SolidLine));
    painter.setBrush(Resolved(brush_.Color));
    // Qt's aliased 1-pixel pen lies right and below its path, so at a ratio of 1 the path runs through
    // the edge pixels; a wider pen (ratio 2: two device pixels) is centred on the path, half a pixel in.
    const qreal inset = painter.device()->devicePixelRatioF() == 1 ? 0.0 : 0.5;
    painter.drawEllipse(
        QRectF(covered.x() + inset, covered.y() + inset, covered.width() - 1, covered.height() - 1));
  });
}

void TCanvas::FillRect(const TRect& rect) {
  Draw(rect, [this](QPainter& painter, const QRect& covered) {
    painter.fillRect(covered, Resolved(brush_.Color));
  });
}

void TCanvas::FrameRect(const TRect& rect) {
  Draw(rect, [this](QPainter& painter, const QRect& covered) {
    const QColor color = Resolved(brush_.Color);
    painter.fillRect(QRect(covered.left(), covered.top(), covered.width(), 1), color);
    painter.fillRect(QRect(covered.left(), covered.bottom(), covered.width(), 1), color);
    painter.fillRect(QRect(covered.left(), covered.top(), 1, covered.height()), color);
    painter.fillRect(QRect(covered.right(), covered.top(), 1, covered.height()), color);
  });
}

void TCanvas::PaintOn(QPainter& painter) const {
  if (!image_.isNull()) painter.drawImage(QPointF(0, 0), image_);
}

template <class Drawing>
void TCanvas::Draw(const TRect& rect, Drawing drawing) {
  const QRect covered = Covered(rect);
  if (covered.isEmpty() || !covered.intersects(surface_.rect())) return;  // nothing of it would show
  CoverSurface();
  {
    QPainter painter(&image_);
    painter.setClipRect(surface_.rect());
    drawing(painter, covered);
  }
  surface_.update(covered);
}

void TCanvas::CoverSurface() {
  const qreal ratio = surface_.devicePixelRatioF();
  const QSize logical = surface_.size().expandedTo(image_.deviceIndependentSize().toSize());
  if (!image_.isNull() && image_.devicePixelRatio() == ratio &&
      logical == image_.deviceIndependentSize().toSize())
    return;
  QImage grown(std::ceil(logical.width() * ratio), std::ceil(logical.height() * ratio),
               QImage::Format_ARGB32_Premultiplied);
  grown.setDevicePixelRatio(ratio);
  grown.fill(Qt::transparent);
  if (!image_.isNull()) QPainter(&grown).drawImage(QPointF(0, 0), image_);
  image_ = std::move(grown);
}

QColor TCanvas::Resolved(TColor color) const { return ToQColor(color, surface_.palette()); }

}  // namespace app_shell
