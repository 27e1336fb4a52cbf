#include "seasons.h"

#include <array>

#include "landscape.h"

namespace season_pictures {

namespace {

// Places are fractions of the picture's width and height.
struct Sun {
  QPointF at;
  qreal radius;
  QColor core, glow;
};
struct Cloud {
  QPointF at;
  qreal width;
  QColor colour;
};
struct Hills {
  qreal crest, swell, phase;
  QColor light, dark;
};
struct Tree {
  QPointF foot;
  qreal height;
  bool onFarHills;  // painted before the near hills, which hide its foot
};
struct Scatter {
  qreal top;  // the dots fall from here to the bottom edge
  int count;
  qreal radius;
  QList<QColor> colours;
};

struct Scene {
  QColor skyTop, skyHorizon;
  Sun sun;
  QList<Cloud> clouds;
  Hills farHills, nearHills;
  QList<Tree> trees;
  QList<QColor> leaves;  // none: the trees are firs
  QColor needles, snow;
  Scatter dots;
};

const QList<QColor> kBlossom{{255, 204, 218}, {248, 172, 198}, {255, 236, 242}, {236, 150, 182}};
const QList<QColor> kSummerLeaves{{36, 118, 40}, {60, 150, 52}, {28, 96, 34}};
const QList<QColor> kAutumnLeaves{{232, 122, 30}, {202, 60, 30}, {242, 182, 40}, {182, 92, 30}};

const std::array<Scene, 4>& Scenes() {
  static const std::array<Scene, 4> scenes{{
      // Winter: snowy hills, firs under snow, a pale sun, falling snow.
      {{120, 156, 204},
       {226, 234, 246},
       {{0.78, 0.22}, 16, {255, 250, 236}, {255, 255, 255, 130}},
       {},
       {0.58, 10, 0.1, {236, 242, 250}, {196, 210, 230}},
       {0.78, 8, 0.55, {252, 253, 255}, {210, 222, 240}},
       {{{0.08, 0.64}, 70, true},
        {{0.16, 0.64}, 70, true},
        {{0.27, 0.64}, 70, true},
        {{0.62, 0.64}, 70, true},
        {{0.71, 0.64}, 70, true},
        {{0.93, 0.64}, 70, true},
        {{0.43, 0.86}, 120, false},
        {{0.85, 0.86}, 120, false}},
       {},
       {30, 76, 64},
       {248, 251, 255},
       {0, 160, 1.6, {Qt::white, {232, 240, 255}}}},
      // Spring: a light sky, fresh meadows, blossoming trees, flowers in the grass.
      {{96, 168, 236},
       {206, 232, 252},
       {{0.15, 0.2}, 20, {255, 246, 190}, {255, 250, 210, 150}},
       {{{0.55, 0.18}, 90, {255, 255, 255, 230}}, {{0.85, 0.3}, 60, {255, 255, 255, 210}}},
       {0.6, 12, 0.3, {160, 214, 120}, {104, 172, 88}},
       {0.8, 7, 0.75, {140, 218, 96}, {72, 150, 60}},
       {{{0.3, 0.86}, 150, false}, {{0.74, 0.83}, 120, false}},
       kBlossom,
       {},
       {},
       {0.84, 90, 2.2, {{255, 236, 80}, Qt::white, {190, 140, 230}}}},
      // Summer: a deep blue sky, a bright sun, green hills, a ripe field with poppies.
      {{28, 100, 208},
       {150, 204, 248},
       {{0.82, 0.2}, 26, {255, 232, 92}, {255, 224, 110, 160}},
       {{{0.3, 0.16}, 70, {255, 255, 255, 235}}},
       {0.58, 14, 0.6, {80, 160, 64}, {40, 112, 44}},
       {0.78, 9, 0.2, {244, 206, 76}, {204, 150, 40}},
       {{{0.2, 0.84}, 160, false}, {{0.62, 0.8}, 110, false}},
       kSummerLeaves,
       {},
       {},
       {0.82, 40, 2.6, {{220, 30, 30}, {240, 60, 40}}}},
      // Autumn: a low sun under grey clouds, brown hills, golden trees, falling leaves.
      {{112, 126, 152},
       {246, 198, 146},
       {{0.5, 0.5}, 22, {255, 176, 84}, {255, 150, 70, 140}},
       {{{0.2, 0.2}, 100, {150, 150, 166, 220}}, {{0.75, 0.14}, 80, {160, 158, 172, 210}}},
       {0.6, 12, 0.4, {196, 134, 62}, {142, 92, 42}},
       {0.8, 8, 0.05, {174, 112, 50}, {106, 68, 30}},
       {{{0.25, 0.86}, 140, false}, {{0.8, 0.84}, 130, false}},
       kAutumnLeaves,
       {},
       {},
       {0, 60, 2.4, kAutumnLeaves}},
  }};
  return scenes;
}

void PaintTrees(QPainter& painter, const Scene& scene, QSizeF size, bool onFarHills,
                QRandomGenerator& random) {
  for (const Tree& tree : scene.trees) {
    if (tree.onFarHills != onFarHills) continue;
    const QPointF foot(tree.foot.x() * size.width(), tree.foot.y() * size.height());
    if (scene.leaves.isEmpty())
      PaintFir(painter, foot, tree.height, scene.needles, scene.snow);
    else
      PaintLeafyTree(painter, foot, tree.height, scene.leaves, random);
  }
}

}  // namespace

QImage PaintSeason(int season, QSize size) {
  const Scene& scene = Scenes().at(static_cast<std::size_t>(season));
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(QPointF(0, 0), size);
  const auto at = [&](QPointF fraction) {
    return QPointF(fraction.x() * size.width(), fraction.y() * size.height());
  };
  // A fixed seed: every build paints the same pictures.
  QRandomGenerator random(1000 + static_cast<quint32>(season));

  PaintSky(painter, area, scene.skyTop, scene.skyHorizon);
  PaintSun(painter, at(scene.sun.at), scene.sun.radius, scene.sun.core, scene.sun.glow);
  for (const Cloud& cloud : scene.clouds) PaintCloud(painter, at(cloud.at), cloud.width, cloud.colour);
  for (const Hills* hills : {&scene.farHills, &scene.nearHills}) {
    PaintHills(painter, area, hills->crest * size.height(), hills->swell, hills->phase, hills->light,
               hills->dark);
    PaintTrees(painter, scene, area.size(), hills == &scene.farHills, random);
  }
  const QRectF falling(0, scene.dots.top * size.height(), size.width(), (1 - scene.dots.top) * size.height());
  ScatterDots(painter, falling, scene.dots.count, scene.dots.radius, scene.dots.colours, random);
  return picture;
}

}  // namespace season_pictures
