// The painter window built from its description, its buttons pressed with real clicks and keys on the
// offscreen platform; the shapes are checked on a grab of the window, pixel by pixel, and as a screen reader
// is told them.

#include <QAccessible>
#include <QTest>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/window_test.h"
#include "shape_painter/form1.h"

using app_shell::TColor;
using app_shell::TRect;
using app_shell::testing::AccessibleEvents;
using app_shell::testing::Click;
using shape_painter::ShapeRect;
using shape_painter::TForm1;

namespace {

// qRgb gives full alpha, as do the pixels of the RGB32 image from Shown, so the two compare equal
// when the colours match.
QRgb Rgb(TColor color) {
  return qRgb(app_shell::RedOf(color), app_shell::GreenOf(color), app_shell::BlueOf(color));
}

// The pixels a rectangle covers: columns Left..Right-1, rows Top..Bottom-1, corners in either order.
QRect Covered(const TRect& rect) {
  // QRect built from two points includes its second point, hence the - 1 on both axes. {8, 8, 464,
  // 464} becomes columns and rows 8 to 463, 456 of each.
  return QRect(QPoint(std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom)),
               QPoint(std::max(rect.Left, rect.Right) - 1, std::max(rect.Top, rect.Bottom) - 1));
}

const QString kEllipseWords = QStringLiteral("Эллипс: цвет жёлтый, контур чёрный, ширина 456, высота 456");
const QString kSquareWords = QStringLiteral("Квадрат: цвет ярко-зелёный, ширина 456, высота 456");

}  // namespace

// Qt Test calls init and cleanup around each test function and each data row, so pen colour and
// drawing do not carry over between cases. Expected boxes come from ShapeRect itself; the fixed
// numbers in some tests pin down its results at the start size.
class PainterWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

  // Buttons are numbered from 1 to 4, as in their names; another number would index outside the
  // array. The array is filled on each call because init replaces the form.
  void Press(int button) {
    app_shell::TButton* buttons[] = {form->Button1, form->Button2, form->Button3, form->Button4};
    Click(buttons[button - 1]);
  }
  QImage Shown() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // clBtnFace, as the desktop resolves it.
  static QRgb Background() { return QApplication::palette().color(QPalette::Window).rgb(); }
  // Where the handler must paint at the window's current outer size.
  QRect Box(const shape_painter::Shape& shape) const {
    return Covered(ShapeRect(shape, form->Width(), form->Height()));
  }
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

  // Yellow inside, the outline colour at the middle of each side of the box that is shown.
  void VerifyEllipse(const QImage& shown, const QRect& box, QRgb outline) {
    // Yellow one pixel in from the left edge, next to the outline colour on the edge itself, shows
    // that the outline is one pixel wide there.
    const QPoint centre = box.center();
    QCOMPARE(shown.pixel(centre), Rgb(app_shell::clYellow));
    QCOMPARE(shown.pixel(box.left() + 1, centre.y()), Rgb(app_shell::clYellow));
    QCOMPARE(shown.pixel(box.left(), centre.y()), outline);
    QCOMPARE(shown.pixel(box.right(), centre.y()), outline);
    QCOMPARE(shown.pixel(centre.x(), box.top()), outline);
    // At the start size the box ends at row 463 but the image has 453 rows, so there is no bottom
    // pixel to read.
    if (box.bottom() < shown.height()) QCOMPARE(shown.pixel(centre.x(), box.bottom()), outline);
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
    const QRect box = Box(shape_painter::kEllipse);
    // BaseX is 464 and BaseY 240, so Left and Top are 240 - 232 = 8; Right and Bottom are 464,
    // whose last covered pixel is 463.
    QCOMPARE(box, QRect(QPoint(8, 8), QPoint(463, 463)));
    QCOMPARE(shown.height(), 453);  // the circle's lowest part is clipped
    VerifyEllipse(shown, box, Rgb(app_shell::clBlack));
    // The last visible row, 452, is still above the outline's lowest row, 463, so the middle
    // column shows the fill.
    QCOMPARE(shown.pixel(box.center().x(), shown.height() - 1), Rgb(app_shell::clYellow));
    QCOMPARE(shown.pixel(box.left() - 1, box.center().y()), Background());
    QCOMPARE(shown.pixel(box.topLeft()), Background());  // outside the circle, inside its box
    QVERIFY(box.right() < form->Button1->x());
  }

  // Each row lists the buttons pressed before the ellipse. The last row shows that an ellipse
  // leaves the pen alone: the green set by the square outlasts the ellipse between them.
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
    VerifyEllipse(Shown(), Box(shape_painter::kEllipse), outline);
  }

  void squareIsLimeWithNoGreenOutline() {
    Press(2);
    const QImage shown = Shown();
    // The square reaches below the client area, so its box is cut to the image. Checking each
    // pixel left of the buttons catches a stray outline on either side of the square's edge.
    const QRect box = Box(shape_painter::kSquare) & shown.rect();
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < 480; ++x) {
        QCOMPARE(shown.pixel(x, y), box.contains(x, y) ? Rgb(app_shell::clLime) : Background());
      }
    }
  }

  void rectangleIsBlue() {
    MakeRoomForWholeShapes();
    Press(3);
    const QImage shown = Shown();
    const QRect box = Box(shape_painter::kRectangle);
    for (QPoint inside : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(), box.center()})
      QCOMPARE(shown.pixel(inside), Rgb(app_shell::clBlue));
    // The box's right and bottom are covered pixels, so one step beyond them is the first that
    // must be untouched, just as one step before left and top.
    for (QPoint outside : {box.topLeft() - QPoint(1, 0), box.topLeft() - QPoint(0, 1),
                           box.bottomRight() + QPoint(1, 0), box.bottomRight() + QPoint(0, 1)})
      QCOMPARE(shown.pixel(outside), Background());
  }

  // The second row puts the frame over the square: lime must show through inside it, which a
  // filled rectangle would hide.
  void frameIsOneRedPixelWithTheInsideUntouched_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QRgb>("inside");
    QTest::newRow("on the empty surface") << QList<int>{} << Background();
    QTest::newRow("over the square") << QList<int>{2} << Rgb(app_shell::clLime);
  }
  void frameIsOneRedPixelWithTheInsideUntouched() {
    QFETCH(QList<int>, before);
    QFETCH(QRgb, inside);
    MakeRoomForWholeShapes();
    for (int button : before) Press(button);
    Press(4);
    const QImage shown = Shown();
    const QRect box = Box(shape_painter::kFrame);
    const QPoint centre = box.center();
    for (QPoint ring : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(),
                        QPoint(centre.x(), box.top()), QPoint(box.left(), centre.y())})
      QCOMPARE(shown.pixel(ring), Rgb(app_shell::clRed));
    for (QPoint in : {box.topLeft() + QPoint(1, 1), box.bottomRight() - QPoint(1, 1), centre})
      QCOMPARE(shown.pixel(in), inside);
    // The left neighbour lies on bare surface in one case and on the square in the other, so it is
    // just required not to be red. The right neighbour is background in both, because square and
    // frame end at the same BaseX.
    QVERIFY(shown.pixel(box.left() - 1, centre.y()) != Rgb(app_shell::clRed));
    QCOMPARE(shown.pixel(box.right() + 1, centre.y()), Background());
  }

  void shapesPileUpInTheOrderPressed() {
    const QPoint both = Box(shape_painter::kEllipse).center();  // inside the circle and the rectangle
    // A point near the rectangle's top right corner. At the start size the rectangle covers
    // columns 163 to 463 and rows 85 to 463, giving (460, 88), which is about 268 from the
    // circle's centre and so outside its radius of 228.
    const QPoint rectangleOnly(Box(shape_painter::kRectangle).right() - 3,
                               Box(shape_painter::kRectangle).top() + 3);
    Press(1);
    Press(3);
    QImage shown = Shown();
    QCOMPARE(shown.pixel(both), Rgb(app_shell::clBlue));
    // The second ellipse must cover the rectangle where they overlap and leave the rest of it
    // standing.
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

  void tallNarrowWindowPaintsTheBoxWithItsCornersSwapped() {
    // Leaving the window frame aside, BaseX is 200 and BaseY 350, so the ellipse's Left is 350 -
    // 100 = 250, beyond its Right of 200. The painter's frame has BaseY 700 and Left Round(700 -
    // 200 / 3) = 633, again beyond 200.
    Resize(QSize(400, 700));
    const TRect ellipse = ShapeRect(shape_painter::kEllipse, form->Width(), form->Height());
    const TRect frame = ShapeRect(shape_painter::kFrame, form->Width(), form->Height());
    QVERIFY(ellipse.Left > ellipse.Right && ellipse.Top > ellipse.Bottom);
    QVERIFY(frame.Left > frame.Right && frame.Top > frame.Bottom);
    Press(1);
    const QRect circle = Covered(ellipse);
    VerifyEllipse(Shown(), circle, Rgb(app_shell::clBlack));
    Press(4);
    // The frame's right side and bottom lie outside the narrow client area.
    const QRect box = Covered(frame);
    const QImage shown = Shown();
    // Circle and frame both start at BaseX, so the frame's left side is read 20 rows below the
    // circle, where the pixels beside it are bare. The top side is read 100 columns in, to the
    // right of the circle, for the same reason.
    const int belowTheCircle = circle.bottom() + 20;
    QCOMPARE(shown.pixel(box.left(), belowTheCircle), Rgb(app_shell::clRed));
    QCOMPARE(shown.pixel(box.left() + 1, belowTheCircle), Background());
    QCOMPARE(shown.pixel(box.left() - 1, belowTheCircle), Background());
    QCOMPARE(shown.pixel(box.left() + 100, box.top()), Rgb(app_shell::clRed));
    QCOMPARE(shown.pixel(box.left() + 100, box.top() + 1), Background());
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
