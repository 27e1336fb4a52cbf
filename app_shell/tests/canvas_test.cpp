// The window canvas: which pixels each operation covers, in which colours, and that the drawing stays
// through repaints and size changes; and that the window tells of its first paint. Pixels are read from a
// grab of the window, as the user sees them.

#include <QTest>
#include <memory>
#include <optional>
#include <tuple>

#include "app_shell/forms/form.h"
#include "app_shell/testing/window_test.h"

using namespace app_shell;

// One of the canvas operations that take a rectangle.
using Operation = void (TCanvas::*)(const TRect&);

Q_DECLARE_METATYPE(app_shell::TRect)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(std::optional<QRegion>)

class CanvasTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm> form;

  TCanvas& Canvas() { return form->Canvas(); }
  int Ratio() const { return qRound(form->devicePixelRatioF()); }
  QImage Shown() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QRgb Background() const { return form->palette().color(QPalette::Window).rgb(); }
  static QRgb Rgb(TColor color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

  // The colour of a window pixel (client coordinates); on a dense screen, that of its first device pixel.
  QRgb At(const QImage& shown, int x, int y) const { return shown.pixel(x * Ratio(), y * Ratio()); }

  // The device pixels that differ from the window's background.
  QRect Changed(const QImage& shown) const {
    QRect changed;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != Background()) changed |= QRect(x, y, 1, 1);
    return changed;
  }

  // The first window pixel (client coordinates) that is painted where `painted` has none, or is not
  // painted where it has one; empty when every pixel is as it says.
  QString Unlike(const QImage& shown, const QRegion& painted) const {
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QPoint pixel(x / Ratio(), y / Ratio());
        if ((shown.pixel(x, y) != Background()) != painted.contains(pixel))
          return QStringLiteral("%1 at %2,%3")
              .arg(painted.contains(pixel) ? "not painted" : "painted")
              .arg(pixel.x())
              .arg(pixel.y());
      }
    }
    return {};
  }

  void Resize(int width, int height) {
    form->resize(width, height);
    QTRY_COMPARE(form->size(), QSize(width, height));
  }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() {
    form = std::make_unique<TForm>(QString());
    form->SetBounds(192, 107, 40, 30);
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    Resize(40, 30);  // the client area, whatever frame the platform gives
  }

  void cleanup() { form.reset(); }

  void coverage_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<TRect>("rect");
    QTest::addColumn<QRect>("covered");  // in client pixels; empty for none
    // Each painted pixel, for the rectangles; an ellipse's are known only by the box they reach to.
    QTest::addColumn<std::optional<QRegion>>("painted");
    // Columns 2..21, rows 3..18: the frame's right edge is column 21, its bottom edge row 18.
    const QRect box(2, 3, 20, 16);
    const std::tuple<const char*, Operation, std::optional<QRegion>> operations[] = {
        {"FillRect", &TCanvas::FillRect, QRegion(box)},
        {"FrameRect", &TCanvas::FrameRect,
         QRegion(2, 3, 20, 1) + QRegion(2, 18, 20, 1) + QRegion(2, 3, 1, 16) + QRegion(21, 3, 1, 16)},
        {"Ellipse", &TCanvas::Ellipse, std::nullopt}};
    for (auto [name, operation, painted] : operations) {
      const QByteArray prefix = QByteArray(name) + ": ";
      QTest::newRow(prefix + "in order") << operation << TRect{2, 3, 22, 19} << box << painted;
      QTest::newRow(prefix + "Left > Right") << operation << TRect{22, 3, 2, 19} << box << painted;
      QTest::newRow(prefix + "Top > Bottom") << operation << TRect{2, 19, 22, 3} << box << painted;
      QTest::newRow(prefix + "both inverted") << operation << TRect{22, 19, 2, 3} << box << painted;
      const auto none = painted ? std::optional(QRegion()) : std::nullopt;
      QTest::newRow(prefix + "Left = Right") << operation << TRect{5, 3, 5, 19} << QRect() << none;
      QTest::newRow(prefix + "Top = Bottom") << operation << TRect{2, 7, 22, 7} << QRect() << none;
      QTest::newRow(prefix + "beyond the client area")
          << operation << TRect{40, 30, 60, 50} << QRect() << none;
    }
    QTest::newRow("FillRect: clipped by the client area")
        << &TCanvas::FillRect << TRect{-5, -4, 50, 8} << QRect(0, 0, 40, 8)
        << std::optional(QRegion(0, 0, 40, 8));
    // Its right and bottom edges, column 49 and row 39, lie outside the 40x30 client area.
    QTest::newRow("FrameRect: clipped by the client area")
        << &TCanvas::FrameRect << TRect{30, 20, 50, 40} << QRect(30, 20, 10, 10)
        << std::optional(QRegion(30, 20, 10, 1) + QRegion(30, 20, 1, 10));
    QTest::newRow("FrameRect: one pixel") << &TCanvas::FrameRect << TRect{4, 4, 5, 5} << QRect(4, 4, 1, 1)
                                          << std::optional(QRegion(4, 4, 1, 1));
    QTest::newRow("FrameRect: two pixels wide, nothing inside")
        << &TCanvas::FrameRect << TRect{4, 4, 6, 9} << QRect(4, 4, 2, 5)
        << std::optional(QRegion(4, 4, 2, 5));
    QTest::newRow("FrameRect: three by three, the middle untouched")
        << &TCanvas::FrameRect << TRect{4, 4, 7, 7} << QRect(4, 4, 3, 3)
        << std::optional(QRegion(4, 4, 3, 3) - QRegion(5, 5, 1, 1));
  }
  void coverage() {
    QFETCH(Operation, operation);
    QFETCH(TRect, rect);
    QFETCH(QRect, covered);
    QFETCH(std::optional<QRegion>, painted);
    (Canvas().*operation)(rect);
    const QImage shown = Shown();
    const int r = Ratio();
    const QRect expected = covered.isEmpty() ? QRect() : QRect(covered.topLeft() * r, covered.size() * r);
    QCOMPARE(Changed(shown), expected);
    if (painted) {
      const QString unlike = Unlike(shown, *painted);
      QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
    }
  }

  void ellipseOutlinedWithThePenFilledWithTheBrush_data() {
    QTest::addColumn<bool>("setColours");
    QTest::addColumn<QRgb>("outline");
    QTest::addColumn<QRgb>("fill");
    QTest::newRow("pen and brush at start") << false << Rgb(clBlack) << Rgb(clWhite);
    QTest::newRow("pen and brush set") << true << Rgb(clGreen) << Rgb(clYellow);
  }
  void ellipseOutlinedWithThePenFilledWithTheBrush() {
    QFETCH(bool, setColours);
    QFETCH(QRgb, outline);
    QFETCH(QRgb, fill);
    if (setColours) {
      Canvas().Pen().Color = clGreen;
      Canvas().Brush().Color = clYellow;
    }
    Canvas().Ellipse({0, 0, 21, 21});
    const QImage shown = Shown();
    QCOMPARE(At(shown, 10, 10), fill);
    QCOMPARE(At(shown, 1, 10), fill);
    // Columns and rows 0..20: the outline on each side's middle pixel, nothing beyond the far ones.
    for (QPoint edge : {QPoint(0, 10), QPoint(20, 10), QPoint(10, 0), QPoint(10, 20)})
      QCOMPARE(At(shown, edge.x(), edge.y()), outline);
    QCOMPARE(At(shown, 19, 10), fill);
    QCOMPARE(At(shown, 10, 19), fill);
    QCOMPARE(At(shown, 21, 10), Background());
    QCOMPARE(At(shown, 10, 21), Background());
    QCOMPARE(At(shown, 0, 0), Background());
    QCOMPARE(At(shown, 20, 20), Background());
  }

  void rectanglesUseTheBrushOnly() {
    Canvas().Pen().Color = clGreen;
    Canvas().Brush().Color = clLime;
    Canvas().FillRect({0, 0, 20, 20});
    Canvas().Brush().Color = clRed;
    Canvas().FrameRect({2, 2, 18, 18});
    const QImage shown = Shown();
    QCOMPARE(At(shown, 0, 0), Rgb(clLime));  // no outline
    QCOMPARE(At(shown, 19, 19), Rgb(clLime));
    QCOMPARE(At(shown, 1, 1), Rgb(clLime));
    for (QPoint ring : {QPoint(2, 2), QPoint(17, 2), QPoint(2, 17), QPoint(17, 17), QPoint(9, 2),
                        QPoint(2, 9), QPoint(17, 9), QPoint(9, 17)})
      QCOMPARE(At(shown, ring.x(), ring.y()), Rgb(clRed));
    QCOMPARE(At(shown, 3, 3), Rgb(clLime));  // the inside is left as it was
    QCOMPARE(At(shown, 16, 16), Rgb(clLime));
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) QVERIFY(shown.pixel(x, y) != Rgb(clGreen));
  }

  void drawingStaysThroughRepaints() {
    Canvas().Brush().Color = clBlue;
    Canvas().FillRect({5, 5, 15, 15});
    const QImage before = Shown();
    form->hide();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    form->repaint();
    QCOMPARE(Shown(), before);
  }

  // What waits for the window to be on the screen starts at its first paint, once.
  void theFirstPaintIsToldOnce() {
    TForm shown{QString()};
    int told = 0;
    connect(&shown, &TForm::FirstPainted, this, [&] { ++told; });
    QVERIFY(app_shell::testing::ShowAndActivate(shown));
    QTRY_COMPARE(told, 1);
    shown.repaint();
    shown.hide();
    QVERIFY(app_shell::testing::ShowAndActivate(shown));
    shown.repaint();
    QCOMPARE(told, 1);
  }

  void drawingStaysThroughSizeChanges() {
    Canvas().Brush().Color = clBlue;
    Canvas().FillRect({0, 0, 40, 30});
    Resize(80, 60);
    Canvas().Brush().Color = clRed;
    Canvas().FillRect({60, 40, 80, 60});  // beyond the first size: the drawing grows with the window
    QImage shown = Shown();
    QCOMPARE(At(shown, 5, 5), Rgb(clBlue));
    QCOMPARE(At(shown, 39, 29), Rgb(clBlue));
    QCOMPARE(At(shown, 40, 29), Background());
    QCOMPARE(At(shown, 70, 50), Rgb(clRed));

    Resize(20, 15);
    Canvas().Brush().Color = clYellow;
    Canvas().FillRect({0, 0, 80, 60});  // clipped by the small client area
    Resize(80, 60);
    shown = Shown();
    QCOMPARE(At(shown, 5, 5), Rgb(clYellow));
    QCOMPARE(At(shown, 19, 14), Rgb(clYellow));
    QCOMPARE(At(shown, 20, 14), Rgb(clBlue));  // hidden while small, not lost
    QCOMPARE(At(shown, 19, 15), Rgb(clBlue));
    QCOMPARE(At(shown, 70, 50), Rgb(clRed));
    QCOMPARE(At(shown, 50, 10), Background());
  }
};

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
