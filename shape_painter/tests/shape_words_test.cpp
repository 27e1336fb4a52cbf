// What a press painted, in words: each shape at the start size, the ellipse under each pen, a rectangle
// whose corners came out swapped.

#include <QTest>

#include "shape_painter/shape_words.h"

using namespace shape_painter;

Q_DECLARE_METATYPE(const Shape*)
Q_DECLARE_METATYPE(app_shell::TColor)
Q_DECLARE_METATYPE(app_shell::TRect)

class ShapeWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void words_data() {
    QTest::addColumn<const Shape*>("shape");
    QTest::addColumn<app_shell::TRect>("rect");
    QTest::addColumn<app_shell::TColor>("pen");
    QTest::addColumn<QString>("words");
    const app_shell::TRect circle{8, 8, 464, 464};
    QTest::newRow("ellipse, pen as at start") << &kEllipse << circle << app_shell::clBlack
                                              << "Эллипс: цвет жёлтый, контур чёрный, ширина 456, высота 456";
    QTest::newRow("ellipse after the square")
        << &kEllipse << circle << app_shell::clGreen
        << "Эллипс: цвет жёлтый, контур зелёный, ширина 456, высота 456";
    QTest::newRow("ellipse after the frame") << &kEllipse << circle << app_shell::clRed
                                             << "Эллипс: цвет жёлтый, контур красный, ширина 456, высота 456";
    // The square's green pen draws nothing.
    QTest::newRow("square") << &kSquare << circle << app_shell::clGreen
                            << "Квадрат: цвет ярко-зелёный, ширина 456, высота 456";
    QTest::newRow("rectangle") << &kRectangle << app_shell::TRect{163, 85, 464, 464} << app_shell::clBlue
                               << "Прямоугольник: цвет синий, ширина 301, высота 379";
    QTest::newRow("frame") << &kFrame << app_shell::TRect{325, 248, 464, 464} << app_shell::clRed
                           << "Рамка: контур красный, ширина 139, высота 216";
    QTest::newRow("frame of a tall narrow window")
        << &kFrame << app_shell::TRect{500, 420, 100, 100} << app_shell::clRed
        << "Рамка: контур красный, ширина 400, высота 320";
  }
  void words() {
    QFETCH(const Shape*, shape);
    QFETCH(app_shell::TRect, rect);
    QFETCH(app_shell::TColor, pen);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(ShapeWords(*shape, rect, pen)), words);
  }
};

QTEST_APPLESS_MAIN(ShapeWordsTest)
#include "shape_words_test.moc"
