// The colour rule over a table of parts, and what each bar's change shows.

#include <QTest>

#include "color_mixer/color_rule.h"

using namespace color_mixer;

class ColorRuleTest : public QObject {
  Q_OBJECT

 private slots:
  void colorOfParts_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<uint>("value");
    QTest::newRow("black") << 0 << 0 << 0 << 0u;
    QTest::newRow("red 255") << 255 << 0 << 0 << 255u;
    QTest::newRow("green 255") << 0 << 255 << 0 << 65280u;
    QTest::newRow("blue 255") << 0 << 0 << 255 << 16711680u;
    QTest::newRow("white") << 255 << 255 << 255 << 16777215u;
    QTest::newRow("start mix 122") << 122 << 122 << 122 << 122u + 256u * 122u + 65536u * 122u;
    QTest::newRow("red 123 on 122") << 123 << 122 << 122 << 8026747u;
    QTest::newRow("red 123 alone") << 123 << 0 << 0 << 123u;
    QTest::newRow("blue 123 on 122") << 122 << 122 << 123 << 8092282u;
    QTest::newRow("only the low 8 bits count") << 256 + 1 << 512 << -1 << 1u + 65536u * 255u;
  }
  void colorOfParts() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(uint, value);
    const app_shell::TColor color = ColorOf(red, green, blue);
    QCOMPARE(static_cast<uint>(color), value);
    QVERIFY(!app_shell::IsSystemColor(color));
  }

  void eachBarShowsItsOwnPartThenTheMix() {
    const BarPositions bars{123, 0, 255};
    const app_shell::TColor mixed = app_shell::RGB(123, 0, 255);
    const PartChange red = RedBarChange(bars);
    QCOMPARE(red.partColor, app_shell::RGB(123, 0, 0));
    QCOMPARE(red.caption, std::string("123"));
    QCOMPARE(red.mixedColor, mixed);
    const PartChange green = GreenBarChange(bars);
    QCOMPARE(green.partColor, app_shell::clBlack);
    QCOMPARE(green.caption, std::string("0"));
    QCOMPARE(green.mixedColor, mixed);
    const PartChange blue = BlueBarChange(bars);
    QCOMPARE(blue.partColor, app_shell::clBlue);
    QCOMPARE(blue.caption, std::string("255"));
    QCOMPARE(blue.mixedColor, mixed);
    // Whichever bar moved, the mix has the one name.
    for (const PartChange& change : {red, green, blue})
      QCOMPARE(change.mixedColorName, std::string("фиолетовый"));
    // Green alone: its panel shows green, not the part of another bar.
    const PartChange greenAlone = GreenBarChange({0, 200, 0});
    QCOMPARE(static_cast<uint>(greenAlone.partColor), 51200u);
    QCOMPARE(greenAlone.caption, std::string("200"));
  }
};

QTEST_APPLESS_MAIN(ColorRuleTest)
#include "color_rule_test.moc"
