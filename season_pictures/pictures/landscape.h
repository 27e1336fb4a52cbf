#pragma once

// Pieces of a landscape, painted with Qt on a picture of the pictures that ship with the program.

#include <QColor>
#include <QPainter>
#include <QRandomGenerator>

namespace season_pictures {

// A sky from `top` at the upper edge to `horizon` at the bottom of `area`.
void PaintSky(QPainter& painter, const QRectF& area, const QColor& top, const QColor& horizon);

// A sun or a moon with a soft glow around it.
void PaintSun(QPainter& painter, QPointF centre, qreal radius, const QColor& core, const QColor& glow);

// A cloud of overlapping puffs, `width` wide.
void PaintCloud(QPainter& painter, QPointF centre, qreal width, const QColor& colour);

// Rolling ground across the whole width: its crest waves about `crest` by up to `swell` pixels; it is
// shaded from `light` at the crest to `dark` at the bottom edge.
void PaintHills(QPainter& painter, const QRectF& area, qreal crest, qreal swell, qreal phase,
                const QColor& light, const QColor& dark);

// A fir standing at `foot`; with `snow` valid, its branches carry snow.
void PaintFir(QPainter& painter, QPointF foot, qreal height, const QColor& needles, const QColor& snow);

// A broad-leaved tree standing at `foot`: a trunk and a crown of leaf clusters in the given colours.
void PaintLeafyTree(QPainter& painter, QPointF foot, qreal height, const QList<QColor>& leaves,
                    QRandomGenerator& random);

// Small round dots (snowflakes, blossoms, leaves) scattered over `area`.
void ScatterDots(QPainter& painter, const QRectF& area, int count, qreal radius, const QList<QColor>& colours,
                 QRandomGenerator& random);

}  // namespace season_pictures
