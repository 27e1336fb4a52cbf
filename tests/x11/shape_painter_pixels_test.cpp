// shape_painter paints its shapes sized from the window's Width and Height, so they must come out the same on
// every desktop, whatever frame its window manager draws. Run on Qt's offscreen platform, this presses the
// four buttons, checks the drawing surface against a picture of the shapes built here from their boxes,
// worked out by hand, and writes the client area to SHAPE_PAINTER_REFERENCE; run on a real X11 desktop, it
// presses them by real clicks through the X server, takes the client area's pixels from the server and checks
// them against the same picture and, buttons included, against that reference, pixel for pixel.

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <memory>

#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/forms/form_loader.h"
#include "app_shell/testing/window_test.h"
#include "shape_painter/form1.h"
#include "tests/x11/failure_screenshot.h"
#include "tests/x11/settled_frame.h"
#include "tests/x11/x11_input.h"

using app_shell::OnX11;

namespace {

// The window's own pixels as the X server holds them, not the screen's: a compositing manager (mutter) has
// been seen to show a window's old picture for good, while the window itself held the new one.
QImage ServerPixels(const QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  const QSize size = window.size() * window.devicePixelRatio();
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(x11->connection(),
                          xcb_get_image(x11->connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, window.winId(), 0, 0,
                                        size.width(), size.height(), ~0u),
                          nullptr),
      &std::free);
  if (!reply || reply->depth != 24) return {};
  return QImage(xcb_get_image_data(reply.get()), size.width(), size.height(), QImage::Format_RGB32).copy();
}

QImage ClientArea(QWidget& window) {
  return OnX11() ? ServerPixels(window) : window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The drawing surface left of the buttons at the start size, outer 928x480 (client 920x453, rows 0..452),
// after the square, the ellipse, the rectangle and the frame. The ellipse's box is columns and rows 8..463,
// the square's too; the rectangle's columns 163..463, rows 85..463; the frame's columns 325..463, rows
// 248..463, its bottom edge below the client area.
QImage PaintedSurface(QRgb background) {
  QImage surface(480, 453, QImage::Format_RGB32);
  surface.fill(background);
  QPainter painter(&surface);
  painter.fillRect(QRect(8, 8, 456, 456), QColor(0, 255, 0));
  // The circle that fits columns and rows 8..463: Qt's aliased outline of a 455-pixel path covers 456.
  painter.setPen(QColor(0, 128, 0));  // the square's pen
  painter.setBrush(QColor(255, 255, 0));
  painter.drawEllipse(QRectF(8, 8, 455, 455));
  painter.fillRect(QRect(163, 85, 301, 379), QColor(0, 0, 255));
  for (QRect edge : {QRect(325, 248, 139, 1), QRect(325, 248, 1, 216), QRect(463, 248, 1, 216)})
    painter.fillRect(edge, QColor(255, 0, 0));
  return surface;
}

// How many pixels differ, and where the first one is.
QString Difference(const QImage& shown, const QImage& reference) {
  if (shown.size() != reference.size())
    return QStringLiteral("%1x%2, not %3x%4")
        .arg(shown.width())
        .arg(shown.height())
        .arg(reference.width())
        .arg(reference.height());
  int count = 0;
  QPoint first;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != reference.pixel(x, y) && count++ == 0) first = QPoint(x, y);
  if (count == 0) return {};
  return QStringLiteral("%1 pixels differ, the first at %2,%3").arg(count).arg(first.x()).arg(first.y());
}

}  // namespace

class ShapePainterPixelsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<shape_painter::TForm1> form;

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }
  // The window stays open until the screen is kept.
  void cleanup() {
    x11_input::KeepScreenOnFailure();
    form.reset();
  }

  void fourShapesInTheClientArea() {
    const QString referencePath = qEnvironmentVariable("SHAPE_PAINTER_REFERENCE");
    QVERIFY2(!referencePath.isEmpty(), "SHAPE_PAINTER_REFERENCE names the reference picture");
    form = app_shell::CreateLoadedForm<shape_painter::TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    if (OnX11()) QVERIFY(x11_input::SettledFrame(*form).isValid());
    // The ellipse over the square, with the square's green pen; then the rectangle and the frame.
    for (QWidget* button : {form->Button2, form->Button1, form->Button3, form->Button4}) {
      if (OnX11())
        QVERIFY(x11_input::Click(*button));
      else
        app_shell::testing::Click(button);
      QTRY_VERIFY(button->hasFocus());
    }
    const QImage painted = PaintedSurface(QApplication::palette().color(QPalette::Window).rgb());
    if (!OnX11()) {
      QTest::qWait(100);
      const QImage shown = ClientArea(*form);
      const QString difference = Difference(shown.copy(painted.rect()), painted);
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
      QVERIFY(shown.save(referencePath));
      return;
    }
    // No button under the pointer, as none is in the reference.
    QVERIFY(x11_input::MovePointer(form->frameGeometry().bottomRight() + QPoint(20, 20)));
    const QImage reference(referencePath);
    QVERIFY2(!reference.isNull(), qPrintable(referencePath));
    // The last shape may still be on its way to the server, which a loaded machine can take seconds for.
    QImage shown;
    QString difference;
    for (QDeadlineTimer deadline(15000); !deadline.hasExpired();) {
      QTest::qWait(100);
      shown = ClientArea(*form);
      difference = Difference(shown.copy(painted.rect()), painted);
      if (difference.isEmpty()) difference = Difference(shown, reference);
      if (difference.isEmpty()) break;
    }
    if (!difference.isEmpty()) {
      const QString shownPath = referencePath.chopped(4) + QLatin1Char('-') +
                                qEnvironmentVariable("X11_DESKTOP_WM") + QStringLiteral(".png");
      shown.save(shownPath);
      QFAIL(qPrintable(difference + QStringLiteral("; shown in ") + shownPath));
    }
  }
};

QTEST_MAIN(ShapePainterPixelsTest)
#include "shape_painter_pixels_test.moc"
