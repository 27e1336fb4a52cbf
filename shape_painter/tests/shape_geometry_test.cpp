// The rounding and the rectangle of each shape over window sizes: the start size, odd sizes whose halves
// round to even, and sizes that put Left and Top below zero or past Right and Bottom.

#include <QTest>

#include "shape_painter/shape_geometry.h"

using namespace shape_painter;

Q_DECLARE_METATYPE(app_shell::TRect)

namespace app_shell {
char* toString(const TRect& rect) {
  return qstrdup(
      qPrintable(QString::asprintf("{%d, %d, %d, %d}", rect.Left, rect.Top, rect.Right, rect.Bottom)));
}
}  // namespace app_shell

namespace {

const Shape& ShapeNamed(const QString& name) {
  if (name == QLatin1String("ellipse")) return kEllipse;
  if (name == QLatin1String("square")) return kSquare;
  if (name == QLatin1String("rectangle")) return kRectangle;
  if (name == QLatin1String("frame")) return kFrame;
  qFatal("no shape %s", qPrintable(name));
}

}  // namespace

class ShapeGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void roundsHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("162.5") << 162.5 << 162;
    QTest::newRow("464.5") << 464.5 << 464;
    QTest::newRow("465.5") << 465.5 << 466;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("-132.5") << -132.5 << -132;
    QTest::newRow("just below a half") << 0.49999999999999994 << 0;
    QTest::newRow("162.66...") << 240 - 464 / 6.0 << 163;
    QTest::newRow("-7.4") << -7.4 << -7;
    QTest::newRow("-7.6") << -7.6 << -8;
  }
  void roundsHalfToEven() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(Round(value), rounded);
  }

  void shapeRects_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<app_shell::TRect>("rect");
    // The start size.
    QTest::newRow("ellipse 928x480") << "ellipse" << 928 << 480 << TRect{8, 8, 464, 464};
    QTest::newRow("square 928x480") << "square" << 928 << 480 << TRect{8, 8, 464, 464};
    QTest::newRow("rectangle 928x480") << "rectangle" << 928 << 480 << TRect{163, 85, 464, 464};
    QTest::newRow("frame 928x480") << "frame" << 928 << 480 << TRect{325, 248, 464, 464};
    // Odd widths: BaseX 464.5 rounds to 464, 465.5 to 466.
    QTest::newRow("ellipse 929x480") << "ellipse" << 929 << 480 << TRect{8, 8, 464, 464};
    QTest::newRow("ellipse 931x480") << "ellipse" << 931 << 480 << TRect{7, 7, 466, 466};
    QTest::newRow("rectangle 931x480") << "rectangle" << 931 << 480 << TRect{162, 85, 466, 466};
    QTest::newRow("frame 931x480") << "frame" << 931 << 480 << TRect{325, 247, 466, 466};
    // Halves in Left and Top: 7.5 to 8, 6.5 to 6, 162.5 to 162, 247.5 to 248.
    QTest::newRow("ellipse 930x480") << "ellipse" << 930 << 480 << TRect{8, 8, 465, 465};
    QTest::newRow("ellipse 934x480") << "ellipse" << 934 << 480 << TRect{6, 6, 467, 467};
    QTest::newRow("rectangle 930x480") << "rectangle" << 930 << 480 << TRect{162, 85, 465, 465};
    QTest::newRow("frame 930x480") << "frame" << 930 << 480 << TRect{325, 248, 465, 465};
    // Odd heights: BaseY 240.5 rounds to 240 and 241.5 to 242; the frame's d = 1 takes the height whole.
    QTest::newRow("ellipse 928x481") << "ellipse" << 928 << 481 << TRect{8, 8, 464, 464};
    QTest::newRow("ellipse 928x483") << "ellipse" << 928 << 483 << TRect{10, 10, 464, 464};
    QTest::newRow("frame 928x481") << "frame" << 928 << 481 << TRect{326, 249, 464, 464};
    QTest::newRow("frame 928x483") << "frame" << 928 << 483 << TRect{328, 251, 464, 464};
    // Low and wide: Left and Top below zero, -132.5 and -32.5 rounding to the even neighbour.
    QTest::newRow("ellipse 930x200") << "ellipse" << 930 << 200 << TRect{-132, -132, 465, 465};
    QTest::newRow("frame 930x200") << "frame" << 930 << 200 << TRect{45, -32, 465, 465};
    // Tall and narrow: Left and Top past Right and Bottom, kept as computed.
    QTest::newRow("ellipse 200x800") << "ellipse" << 200 << 800 << TRect{350, 350, 100, 100};
    QTest::newRow("rectangle 200x800") << "rectangle" << 200 << 800 << TRect{383, 367, 100, 100};
    QTest::newRow("frame 200x800") << "frame" << 200 << 800 << TRect{767, 750, 100, 100};
  }
  void shapeRects() {
    QFETCH(QString, shape);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(app_shell::TRect, rect);
    QCOMPARE(ShapeRect(ShapeNamed(shape), width, height), rect);
  }
};

QTEST_APPLESS_MAIN(ShapeGeometryTest)
#include "shape_geometry_test.moc"
