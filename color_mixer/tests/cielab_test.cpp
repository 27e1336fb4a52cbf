// Screen colours in CIELAB, against the published values for the sRGB primaries and greys (D65 white).

#include <QTest>

#include "color_mixer/cielab.h"

class CielabTest : public QObject {
  Q_OBJECT

 private slots:
  void labOfParts_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // The greys lie on the lightness axis, from 0 to 100.
    QTest::newRow("black") << 0 << 0 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("white") << 255 << 255 << 255 << 100.0 << 0.0 << 0.0;
    QTest::newRow("mid grey, lighter than half") << 128 << 128 << 128 << 53.59 << 0.0 << 0.0;
    QTest::newRow("one step off black, on both straight starts") << 1 << 1 << 1 << 0.27 << 0.0 << 0.0;
    // The primaries and two of their mixes.
    QTest::newRow("red") << 255 << 0 << 0 << 53.24 << 80.09 << 67.20;
    QTest::newRow("green") << 0 << 255 << 0 << 87.73 << -86.18 << 83.18;
    QTest::newRow("blue") << 0 << 0 << 255 << 32.30 << 79.19 << -107.86;
    QTest::newRow("yellow") << 255 << 255 << 0 << 97.14 << -21.55 << 94.48;
    QTest::newRow("magenta") << 255 << 0 << 255 << 60.32 << 98.23 << -60.82;
  }
  void labOfParts() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(double, lightness);
    QFETCH(double, a);
    QFETCH(double, b);
    const color_mixer::Lab lab = color_mixer::LabOf(
        static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue));
    // The published values have two decimals.
    QVERIFY2(qAbs(lab.lightness - lightness) < 0.005, qPrintable(QString::number(lab.lightness)));
    QVERIFY2(qAbs(lab.a - a) < 0.005, qPrintable(QString::number(lab.a)));
    QVERIFY2(qAbs(lab.b - b) < 0.005, qPrintable(QString::number(lab.b)));
  }
};

QTEST_APPLESS_MAIN(CielabTest)
#include "cielab_test.moc"
