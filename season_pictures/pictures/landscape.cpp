#include "landscape.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace season_pictures {

void PaintSky(QPainter& painter, const QRectF& area, const QColor& top, const QColor& horizon) {
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, top);
  sky.setColorAt(1, horizon);
  painter.fillRect(area, sky);
}

void PaintSun(QPainter& painter, QPointF centre, qreal radius, const QColor& core, const QColor& glow) {
  QRadialGradient halo(centre, radius * 3);
  QColor faded = glow;
  faded.setAlpha(0);
  halo.setColorAt(0, glow);
  halo.setColorAt(1, faded);
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 3, radius * 3);
  painter.setBrush(core);
  painter.drawEllipse(centre, radius, radius);
}

void PaintCloud(QPainter& painter, QPointF centre, qreal width, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const qreal puff = width / 4;
  painter.drawEllipse(centre + QPointF(-width / 3, puff / 3), puff, puff * 0.7);
  painter.drawEllipse(centre + QPointF(0, -puff / 4), puff * 1.2, puff);
  painter.drawEllipse(centre + QPointF(width / 3, puff / 4), puff, puff * 0.75);
  painter.drawRoundedRect(QRectF(centre.x() - width / 2, centre.y(), width, puff * 0.8), puff / 2, puff / 2);
}

void PaintHills(QPainter& painter, const QRectF& area, qreal crest, qreal swell, qreal phase,
                const QColor& light, const QColor& dark) {
  QPainterPath ground(QPointF(area.left(), area.bottom()));
  for (qreal x = area.left(); x <= area.right() + 4; x += 4) {
    const qreal t = (x - area.left()) / area.width();
    const qreal y = crest + swell * (0.6 * std::sin(2 * M_PI * (t * 1.3 + phase)) +
                                     0.4 * std::sin(2 * M_PI * (t * 2.7 + phase * 1.7)));
    ground.lineTo(x, y);
  }
  ground.lineTo(area.right() + 4, area.bottom());
  ground.closeSubpath();
  QLinearGradient shade(QPointF(0, crest - swell), QPointF(0, area.bottom()));
  shade.setColorAt(0, light);
  shade.setColorAt(1, dark);
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawPath(ground);
}

void PaintFir(QPainter& painter, QPointF foot, qreal height, const QColor& needles, const QColor& snow) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(92, 64, 40));
  painter.drawRect(QRectF(foot.x() - height / 24, foot.y() - height / 6, height / 12, height / 6));
  // Three tiers of branches, widest at the bottom.
  for (int tier = 0; tier < 3; ++tier) {
    const qreal bottom = foot.y() - height / 8 - tier * height / 4.5;
    const qreal halfWidth = height * (0.32 - tier * 0.08);
    const qreal top = bottom - height * 0.42;
    QPainterPath branches;
    branches.moveTo(foot.x(), top);
    branches.lineTo(foot.x() + halfWidth, bottom);
    branches.lineTo(foot.x() - halfWidth, bottom);
    branches.closeSubpath();
    painter.setBrush(needles);
    painter.drawPath(branches);
    if (snow.isValid()) {
      QPainterPath cap;
      cap.moveTo(foot.x(), top);
      cap.lineTo(foot.x() + halfWidth * 0.45, top + (bottom - top) * 0.45);
      cap.quadTo(foot.x(), top + (bottom - top) * 0.3, foot.x() - halfWidth * 0.45,
                 top + (bottom - top) * 0.45);
      cap.closeSubpath();
      painter.setBrush(snow);
      painter.drawPath(cap);
      painter.drawEllipse(QRectF(foot.x() - halfWidth, bottom - height / 40, halfWidth * 2, height / 20));
    }
  }
}

void PaintLeafyTree(QPainter& painter, QPointF foot, qreal height, const QList<QColor>& leaves,
                    QRandomGenerator& random) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(110, 78, 50));
  QPainterPath trunk;
  trunk.moveTo(foot.x() - height / 16, foot.y());
  trunk.lineTo(foot.x() - height / 30, foot.y() - height * 0.55);
  trunk.lineTo(foot.x() + height / 30, foot.y() - height * 0.55);
  trunk.lineTo(foot.x() + height / 16, foot.y());
  trunk.closeSubpath();
  painter.drawPath(trunk);
  const QPointF crown(foot.x(), foot.y() - height * 0.68);
  const qreal spread = height * 0.3;
  for (int cluster = 0; cluster < 28; ++cluster) {
    const qreal angle = random.bounded(2 * M_PI);
    const qreal distance = spread * std::sqrt(random.bounded(1.0));
    const QPointF at = crown + QPointF(std::cos(angle) * distance * 1.15, std::sin(angle) * distance * 0.85);
    const qreal radius = spread * (0.28 + random.bounded(0.2));
    painter.setBrush(leaves[random.bounded(static_cast<int>(leaves.size()))]);
    painter.drawEllipse(at, radius, radius);
  }
}

void ScatterDots(QPainter& painter, const QRectF& area, int count, qreal radius, const QList<QColor>& colours,
                 QRandomGenerator& random) {
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height()));
    const qreal size = radius * (0.5 + random.bounded(1.0));
    painter.setBrush(colours[random.bounded(static_cast<int>(colours.size()))]);
    painter.drawEllipse(at, size, size);
  }
}

}  // namespace season_pictures
