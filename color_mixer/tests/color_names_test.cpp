// The nearest colour name at the corners of the cube, along its greys, and at colours people name without
// doubt.

#include <QTest>

#include "app_shell/text/qt_text.h"
#include "color_mixer/color_names.h"

class ColorNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void nearestName_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("name");
    // The corners of the cube: the bars at their ends.
    QTest::newRow("all at 0") << 0 << 0 << 0 << "чёрный";
    QTest::newRow("all at 255") << 255 << 255 << 255 << "белый";
    QTest::newRow("red") << 255 << 0 << 0 << "красный";
    QTest::newRow("green") << 0 << 255 << 0 << "зелёный";
    QTest::newRow("blue") << 0 << 0 << 255 << "синий";
    QTest::newRow("red and green") << 255 << 255 << 0 << "жёлтый";
    QTest::newRow("green and blue") << 0 << 255 << 255 << "голубой";
    QTest::newRow("red and blue") << 255 << 0 << 255 << "пурпурный";
    // One step in from a corner still names it.
    QTest::newRow("one step off black") << 0 << 0 << 1 << "чёрный";
    QTest::newRow("one step off white") << 254 << 255 << 255 << "белый";
    // The bars at their start, and the greys between black and white.
    QTest::newRow("start") << 122 << 122 << 122 << "серый";
    QTest::newRow("one step down on red") << 123 << 122 << 122 << "серый";
    QTest::newRow("dark grey") << 64 << 64 << 64 << "тёмно-серый";
    QTest::newRow("light grey") << 192 << 192 << 192 << "светло-серый";
    // Mixes a pupil makes on the way.
    QTest::newRow("orange") << 255 << 140 << 0 << "оранжевый";
    QTest::newRow("brown") << 150 << 75 << 0 << "коричневый";
    QTest::newRow("pink") << 255 << 82 << 212 << "розовый";
    QTest::newRow("purple") << 128 << 0 << 128 << "фиолетовый";
    QTest::newRow("red full, blue half") << 255 << 0 << 122 << "малиновый";
    // Colours nobody names otherwise: never grey where the eye sees a hue.
    QTest::newRow("pale yellow") << 255 << 255 << 122 << "жёлтый";
    QTest::newRow("paler yellow") << 255 << 255 << 200 << "светло-жёлтый";
    QTest::newRow("light pink") << 255 << 182 << 193 << "светло-розовый";
    QTest::newRow("sky blue") << 135 << 206 << 235 << "светло-голубой";
    QTest::newRow("navy") << 0 << 0 << 128 << "тёмно-синий";
    QTest::newRow("darker blue") << 0 << 0 << 100 << "тёмно-синий";
    QTest::newRow("violet, red half on blue") << 128 << 0 << 255 << "фиолетовый";
    QTest::newRow("dark brown") << 120 << 60 << 20 << "коричневый";
    QTest::newRow("olive") << 120 << 120 << 20 << "оливковый";
    QTest::newRow("half green") << 0 << 128 << 0 << "тёмно-зелёный";
    QTest::newRow("teal") << 0 << 128 << 128 << "тёмно-бирюзовый";
    QTest::newRow("dark red") << 100 << 0 << 0 << "бордовый";
  }
  void nearestName() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, name);
    const std::string_view nearest = color_mixer::NearestColorName(
        static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue));
    QCOMPARE(app_shell::QtText(nearest), name);
  }
};

QTEST_APPLESS_MAIN(ColorNamesTest)
#include "color_names_test.moc"
