// The painter window built from its description, its buttons pressed with real clicks and keys on the
// offscreen platform; the shapes are checked on a grab of the window, pixel by pixel, and as a screen reader
// is told them. Every box below is worked out by hand from the window's outer size (the client area plus
// 8x27): at the start size, 928x480; made taller, 928x547; tall and narrow, 408x727.

#include <QAccessible>
#include <QPainter>
#include <QTest>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/window_test.h"
#include "shape_painter/form1.h"

using app_shell::TColor;
using app_shell::testing::AccessibleEvents;
using app_shell::testing::Click;
using shape_painter::TForm1;

namespace {

// qRgb gives full alpha, as do the pixels of the RGB32 image from Shown, so the two compare equal
// when the colours match.
QRgb Rgb(TColor color) {
  return qRgb(app_shell::RedOf(color), app_shell::GreenOf(color), app_shell::BlueOf(color));
}

// Rectangles filled with their colours over the background, the last on top.
using Layers = QList<std::pair<QRect, QRgb>>;

const QString kEllipseWords = QStringLiteral("Эллипс: цвет жёлтый, контур чёрный, ширина 456, высота 456");
const QString kSquareWords = QStringLiteral("Квадрат: цвет ярко-зелёный, ширина 456, высота 456");

}  // namespace

class PainterWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

  void Press(int button) {
    app_shell::TButton* buttons[] = {form->Button1, form->Button2, form->Button3, form->Button4};
    Click(buttons[button - 1]);
  }
  QImage Shown() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // clBtnFace, as the desktop resolves it.
  static QRgb Background() { return QApplication::palette().color(QPalette::Window).rgb(); }
  // The drawing surface left of the buttons.
  static QImage Surface(const QImage& shown) { return shown.copy(0, 0, 480, shown.height()); }

  // Sets the client size, while the shapes are computed from the outer size. The wait lets the
  // resize take effect before a test reads Width, Height or a grab.
  void Resize(QSize client) {
    form->resize(client);
    QTRY_COMPARE(form->size(), client);
  }

  // At the start size the shapes reach below the client area; a taller window shows them whole.
  void MakeRoomForWholeShapes() { Resize(QSize(920, 520)); }

  // Yellow inside, the outline colour at the middle of each side of the box that is shown, the background
  // just outside.
  void VerifyEllipse(const QImage& shown, const QRect& box, QRgb outline) {
    const QPoint centre = box.center();
    QCOMPARE(shown.pixel(centre), Rgb(app_shell::clYellow));
    QCOMPARE(shown.pixel(box.left() + 1, centre.y()), Rgb(app_shell::clYellow));
    QCOMPARE(shown.pixel(box.right() - 1, centre.y()), Rgb(app_shell::clYellow));
    QCOMPARE(shown.pixel(box.left(), centre.y()), outline);
    QCOMPARE(shown.pixel(box.right(), centre.y()), outline);
    QCOMPARE(shown.pixel(centre.x(), box.top()), outline);
    QCOMPARE(shown.pixel(box.left() - 1, centre.y()), Background());
    QCOMPARE(shown.pixel(box.right() + 1, centre.y()), Background());
    QCOMPARE(shown.pixel(centre.x(), box.top() - 1), Background());
    if (box.bottom() < shown.height()) {
      QCOMPARE(shown.pixel(centre.x(), box.bottom() - 1), Rgb(app_shell::clYellow));
      QCOMPARE(shown.pixel(centre.x(), box.bottom()), outline);
    }
    if (box.bottom() + 1 < shown.height()) QCOMPARE(shown.pixel(centre.x(), box.bottom() + 1), Background());
  }

  // The first pixel of the shown window, outside `unknown`, that is not as the picture painted from
  // `layers` (each a rectangle filled with its colour over the background, the last on top) says.
  static QString Unlike(const QImage& shown, const Layers& layers, const QRect& unknown = {}) {
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Background());
    QPainter painter(&expected);
    for (const auto& [rect, colour] : layers) painter.fillRect(rect, QColor(colour));
    painter.end();
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (!unknown.contains(x, y) && shown.pixel(x, y) != expected.pixel(x, y))
          return QStringLiteral("%1,%2 is %3, not %4")
              .arg(x)
              .arg(y)
              .arg(shown.pixel(x, y), 8, 16)
              .arg(expected.pixel(x, y), 8, 16);
    return {};
  }

  // The accessible counterpart of the image helper with the same name: this overload takes no
  // argument and returns what a screen reader queries.
  QAccessibleInterface* Surface() const {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    return window->child(window->childCount() - 1);
  }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() {
    form = app_shell::CreateLoadedForm<TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }

  void cleanup() { form.reset(); }

  void opensAsDescribed() {
    QCOMPARE(form->Caption(), QStringLiteral("Form1"));
    QCOMPARE(form->Button1->Caption(), QStringLiteral("Элипс"));
    QCOMPARE(form->Button2->Caption(), QStringLiteral("Квадрат"));
    QCOMPARE(form->Button3->Caption(), QStringLiteral("Прямоугольник"));
    QCOMPARE(form->Button4->Caption(), QStringLiteral("Рамка"));
    QCOMPARE(form->Button1->geometry(), QRect(488, 56, 89, 25));
    QCOMPARE(form->Button4->geometry(), QRect(488, 200, 89, 25));
    // Compares the text's width in the button's own font with the button, so the longest caption
    // must fit on this desktop's font too.
    QVERIFY(form->Button3->fontMetrics().horizontalAdvance(form->Button3->Caption()) <
            form->Button3->width());
    QCOMPARE(QApplication::focusWidget(), form->Button1);
    const QImage surface = Surface(Shown());
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) QCOMPARE(surface.pixel(x, y), Background());
  }

  void enterAtStartPaintsTheEllipse() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QImage shown = Shown();
    const QRect box(QPoint(8, 8), QPoint(463, 463));
    QCOMPARE(shown.height(), 453);  // the circle's lowest part is clipped
    VerifyEllipse(shown, box, Rgb(app_shell::clBlack));
    QCOMPARE(shown.pixel(box.center().x(), shown.height() - 1), Rgb(app_shell::clYellow));
    QCOMPARE(shown.pixel(box.left() - 1, box.center().y()), Background());
    QCOMPARE(shown.pixel(box.topLeft()), Background());  // outside the circle, inside its box
    QVERIFY(box.right() < form->Button1->x());
  }

  void ellipseOutlineTakesTheLastPen_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QRgb>("outline");
    QTest::newRow("first: black") << QList<int>{} << Rgb(app_shell::clBlack);
    QTest::newRow("after the square: green") << QList<int>{2} << Rgb(app_shell::clGreen);
    QTest::newRow("after the rectangle: blue") << QList<int>{3} << Rgb(app_shell::clBlue);
    QTest::newRow("after the frame: red") << QList<int>{4} << Rgb(app_shell::clRed);
    QTest::newRow("after the square, then the frame: red") << QList<int>{2, 4} << Rgb(app_shell::clRed);
    QTest::newRow("after the square and an ellipse: green") << QList<int>{2, 1} << Rgb(app_shell::clGreen);
  }
  void ellipseOutlineTakesTheLastPen() {
    QFETCH(QList<int>, before);
    QFETCH(QRgb, outline);
    MakeRoomForWholeShapes();
    for (int button : before) Press(button);
    Press(1);
    // BaseY Round(273.5) = 274: Left and Top Round(274 - 232) = 42, Right and Bottom 464.
    VerifyEllipse(Shown(), QRect(QPoint(42, 42), QPoint(463, 463)), outline);
  }

  void squareIsLimeWithNoGreenOutline_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("square");
    // Columns and rows 8..463, clipped at the client area's last row, 452.
    QTest::newRow("at the start size") << QSize(920, 453) << QRect(8, 8, 456, 445);
    // BaseY 274: Left and Top 42.
    QTest::newRow("made taller, whole") << QSize(920, 520) << QRect(42, 42, 422, 422);
  }
  void squareIsLimeWithNoGreenOutline() {
    QFETCH(QSize, client);
    QFETCH(QRect, square);
    Resize(client);
    Press(2);
    const QString unlike = Unlike(Surface(Shown()), {{square, Rgb(app_shell::clLime)}});
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
  }

  // BaseY 274: Left Round(274 - 77.33) = 197, Top Round(274 - 154.67) = 119; columns 197..463, rows 119..463.
  void rectangleIsBlue() {
    MakeRoomForWholeShapes();
    Press(3);
    const QString unlike = Unlike(Surface(Shown()), {{QRect(197, 119, 267, 345), Rgb(app_shell::clBlue)}});
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
  }

  // The frame: BaseY 547, Left Round(547 - 154.67) = 392, Top Round(547 - 232) = 315; columns 392..463,
  // rows 315..463. Under it, the square: columns and rows 42..463.
  void frameIsOneRedPixelWithTheInsideUntouched_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<Layers>("under");
    QTest::newRow("on the empty surface") << QList<int>{} << Layers{};
    QTest::newRow("over the square") << QList<int>{2}
                                     << Layers{{QRect(42, 42, 422, 422), Rgb(app_shell::clLime)}};
  }
  void frameIsOneRedPixelWithTheInsideUntouched() {
    QFETCH(QList<int>, before);
    QFETCH(Layers, under);
    MakeRoomForWholeShapes();
    for (int button : before) Press(button);
    Press(4);
    Layers expected = under;
    for (QRect edge :
         {QRect(392, 315, 72, 1), QRect(392, 463, 72, 1), QRect(392, 315, 1, 149), QRect(463, 315, 1, 149)})
      expected.append({edge, Rgb(app_shell::clRed)});
    const QString unlike = Unlike(Surface(Shown()), expected);
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
  }

  void shapesPileUpInTheOrderPressed() {
    const QPoint both(235, 235);  // the circle's centre, inside the rectangle (columns 163..463, rows 85..)
    const QPoint rectangleOnly(460, 88);
    Press(1);
    Press(3);
    QImage shown = Shown();
    QCOMPARE(shown.pixel(both), Rgb(app_shell::clBlue));
    Press(1);
    shown = Shown();
    QCOMPARE(shown.pixel(both), Rgb(app_shell::clYellow));
    QCOMPARE(shown.pixel(rectangleOnly), Rgb(app_shell::clBlue));
  }

  void drawingSurvivesRepaints_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("hidden and shown") << "hide";
    QTest::newRow("minimised and restored") << "minimise";
    QTest::newRow("made larger") << "grow";
    QTest::newRow("made smaller and back") << "shrink";
  }
  void drawingSurvivesRepaints() {
    QFETCH(QString, action);
    // All four shapes are painted, so the comparison covers fills, outline and frame, and the
    // order in which they overlap.
    Press(2);
    Press(3);
    Press(1);
    Press(4);
    const QImage before = Surface(Shown());
    const QSize client = form->size();
    if (action == QLatin1String("hide")) {
      form->hide();
      QVERIFY(app_shell::testing::ShowAndActivate(*form));
    } else if (action == QLatin1String("minimise")) {
      form->showMinimized();
      QTRY_VERIFY(form->isMinimized());
      form->showNormal();
      QTRY_VERIFY(!form->isMinimized());
    } else if (action == QLatin1String("grow")) {
      Resize(client + QSize(200, 150));
    } else {
      // 300 is narrower than the 480 columns compared, so part of the drawing is cut off and has
      // to come back when the size is restored.
      Resize(QSize(300, 200));
      Resize(client);
    }
    form->repaint();
    const QImage after = Shown();
    // Cuts the new grab to the old image's size, since a grown window gives a taller one. Equality
    // also shows that shapes keep the place they had when pressed, although a new press at the new
    // size would compute another.
    QCOMPARE(after.copy(before.rect()), before);
    if (action == QLatin1String("grow"))
      QCOMPARE(after.pixel(after.width() - 1, after.height() - 1), Background());
  }

  // BaseX 204. The ellipse: BaseY Round(363.5) = 364, Left and Top Round(364 - 102) = 262 beyond Right and
  // Bottom 204: columns and rows 204..261. The frame: BaseY 727, Left Round(727 - 68) = 659, Top
  // Round(727 - 102) = 625: columns 204..658, rows 204..624; its right edge lies beyond the client area.
  void tallNarrowWindowPaintsTheBoxWithItsCornersSwapped() {
    Resize(QSize(400, 700));
    Press(1);
    const QRect circle(QPoint(204, 204), QPoint(261, 261));
    VerifyEllipse(Shown(), circle, Rgb(app_shell::clBlack));
    Press(4);
    const Layers edges{{QRect(204, 204, 455, 1), Rgb(app_shell::clRed)},
                       {QRect(204, 624, 455, 1), Rgb(app_shell::clRed)},
                       {QRect(204, 204, 1, 421), Rgb(app_shell::clRed)},
                       {QRect(658, 204, 1, 421), Rgb(app_shell::clRed)}};
    // The circle shows between the edges, in its box.
    const QString unlike = Unlike(Shown(), edges, circle.adjusted(1, 1, 0, 0));
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
  }

  // What a screen reader is told: each shape painted, in words, and what the surface holds.
  void eachPressAnnouncesWhatItPainted() {
    // Set up before the key press, so that the first announcement is among those collected.
    AccessibleEvents events;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the focus starts on "Элипс"
    QTRY_COMPARE(events.Announcements().size(), size_t(1));
    QCOMPARE(events.Announcements()[0].name, kEllipseWords);
    // For the rectangle Left is Round(240 - 464 / 6) = 163 and Top is Round(240 - 464 / 3) = 85,
    // which gives 464 - 163 = 301 by 464 - 85 = 379.
    const std::pair<app_shell::TButton*, QString> presses[] = {
        {form->Button2, kSquareWords},
        {form->Button3, QStringLiteral("Прямоугольник: цвет синий, ширина 301, высота 379")},
        {form->Button4, QStringLiteral("Рамка: контур красный, ширина 139, высота 216")},
        {form->Button1, QStringLiteral("Эллипс: цвет жёлтый, контур красный, ширина 456, высота 456")}};
    for (const auto& [button, words] : presses) {
      events.Clear();
      Click(button);
      QTRY_COMPARE(events.Announcements().size(), size_t(1));
      QCOMPARE(events.Announcements()[0].name, words);
    }
  }

  void theSurfaceTellsWhatItHoldsTheTopmostLast() {
    QAccessibleInterface* surface = Surface();
    QCOMPARE(surface->role(), QAccessible::Canvas);
    QCOMPARE(surface->text(QAccessible::Name), QStringLiteral("Рисунок"));
    QCOMPARE(surface->text(QAccessible::Description), QStringLiteral("Ничего не нарисовано"));
    QCOMPARE(surface->parent()->object(), form.get());
    AccessibleEvents events;
    Click(form->Button1);
    // One press must report one change of description.
    QCOMPARE(events.Seen(QAccessible::DescriptionChanged).size(), size_t(1));
    QCOMPARE(surface->text(QAccessible::Description), kEllipseWords);
    Click(form->Button2);
    Click(form->Button1);  // over the square, in the pen the square left; the first ellipse is under it
    QCOMPARE(surface->text(QAccessible::Description),
             kEllipseWords + QStringLiteral("; ") + kSquareWords + QStringLiteral("; ") +
                 QStringLiteral("Эллипс: цвет жёлтый, контур зелёный, ширина 456, высота 456"));
    Click(form->Button2);  // painted again: on top
    QVERIFY(surface->text(QAccessible::Description).endsWith(QStringLiteral("; ") + kSquareWords));
    // A count of one shows that the earlier square's entry is gone and not merely followed by a
    // second.
    QCOMPARE(surface->text(QAccessible::Description).count(kSquareWords), 1);
  }
};

// Supplies main, which creates the application object and runs the private slots. The moc file
// included after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PainterWindowTest)
#include "painter_window_test.moc"
