// CIEDE2000 against the pairs Sharma, Wu and Dalal published with its reference differences to four
// decimals ("The CIEDE2000 color-difference formula: implementation notes, supplementary test data, and
// mathematical observations", Color Research and Application 30, 2005), numbered as in their table.

#include <QTest>

#include "color_mixer/ciede2000.h"

using color_mixer::Lab;

Q_DECLARE_METATYPE(Lab)

class Ciede2000Test : public QObject {
  Q_OBJECT

 private slots:
  void publishedPairs_data() {
    QTest::addColumn<Lab>("first");
    QTest::addColumn<Lab>("second");
    QTest::addColumn<double>("difference");
    QTest::newRow("1: strong blues, where chroma and hue steps interact")
        << Lab{50, 2.6772, -79.7751} << Lab{50, 0, -82.7485} << 2.0425;
    QTest::newRow("7: a grey against a colour") << Lab{50, 0, 0} << Lab{50, -1, 2} << 2.3669;
    // Greys tinged with almost opposite hues: their mean hue turns half the circle as the step passes 180
    // degrees.
    QTest::newRow("10: reddish against greenish, just under half a turn apart")
        << Lab{50, 2.49, -0.001} << Lab{50, -2.49, 0.001} << 7.1792;
    QTest::newRow("11: reddish against greenish, just over half a turn apart")
        << Lab{50, 2.49, -0.001} << Lab{50, -2.49, 0.0011} << 7.2195;
    QTest::newRow("13: yellowish against bluish, just under")
        << Lab{50, -0.001, 2.49} << Lab{50, 0.0009, -2.49} << 4.8045;
    QTest::newRow("15: yellowish against bluish, just over")
        << Lab{50, -0.001, 2.49} << Lab{50, 0.0011, -2.49} << 4.7461;
    QTest::newRow("17: far apart in lightness, chroma and hue")
        << Lab{50, 2.5, 0} << Lab{73, 25, -18} << 27.1492;
    QTest::newRow("24: a step the size of one seen difference")
        << Lab{50, 2.5, 0} << Lab{50, 3.2592, 0.335} << 1.0;
    QTest::newRow("25: greens") << Lab{60.2574, -34.0099, 36.2677} << Lab{60.4626, -34.1751, 39.4387}
                                << 1.2644;
    QTest::newRow("31: near white") << Lab{90.8027, -2.0831, 1.441} << Lab{91.1528, -1.6435, 0.0447}
                                    << 1.4441;
    QTest::newRow("34: near black") << Lab{2.0776, 0.0795, -1.135} << Lab{0.9033, -0.0636, -0.5514} << 0.9082;
  }
  void publishedPairs() {
    QFETCH(Lab, first);
    QFETCH(Lab, second);
    QFETCH(double, difference);
    // Either way round, to the published four decimals.
    for (const double found : {color_mixer::Ciede2000(first, second), color_mixer::Ciede2000(second, first)})
      QVERIFY2(qAbs(found - difference) < 0.00005, qPrintable(QString::number(found, 'f', 6)));
  }

  void aColourDiffersFromItselfByNothing() {
    for (const Lab& lab : {Lab{0, 0, 0}, Lab{50, 0, 0}, Lab{32.3, 79.19, -107.86}})
      QCOMPARE(color_mixer::Ciede2000(lab, lab), 0.0);
  }
};

QTEST_APPLESS_MAIN(Ciede2000Test)
#include "ciede2000_test.moc"
