// Every window at the screen density of the run: at 96 dpi, then again with QT_SCALE_FACTOR 1.5 and 2.
// Qt keeps window coordinates as the description gives them and paints each window pixel as ratio x ratio
// device pixels; the grabs, in device pixels, show whether the shell's own painting follows. The window's
// own place is in device pixels, the screen's.

#include <qpa/qplatformwindow.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cmath>

#include "app_shell/testing/window_test.h"
#include "color_mixer/form1.h"
#include "season_pictures/form1.h"
#include "shape_painter/form1.h"
#include "tests/support/form_description.h"
#include "tests/support/program_forms.h"

using app_shell::TForm;
using app_shell::testing::Click;
using program_forms::DescribedControl;
using program_forms::DescribedControls;

namespace {

QImage Shown(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRgb Rgb(app_shell::TColor color) {
  return qRgb(app_shell::RedOf(color), app_shell::GreenOf(color), app_shell::BlueOf(color));
}

// The device pixel that holds the point given in window coordinates.
QPoint DevicePixel(QPointF logical, qreal ratio) {
  return QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
}

// The device pixels that the label's text inks when nothing clips it, relative to the label's corner.
QRect UnclippedInk(const QLabel& label, qreal ratio) {
  QImage image((label.size() * 2 + QSize(40, 40)) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    painter.drawText(QRect(QPoint(0, 0), label.size()), int(label.alignment()) | wrap | Qt::TextDontClip,
                     label.text());
  }
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  return ink;
}

bool InkFits(const QLabel& label, qreal ratio) {
  const QRect ink = UnclippedInk(label, ratio);
  return ink.isEmpty() ||
         (ink.right() < std::ceil(label.width() * ratio) && ink.bottom() < std::ceil(label.height() * ratio));
}

// Where a radio item's indicator is, in window coordinates.
QRectF IndicatorOf(QRadioButton* item) {
  QStyleOptionButton option;
  option.initFrom(item);
  const QRect indicator = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
  return QRectF(item->mapTo(item->window(), indicator.topLeft()), indicator.size());
}

}  // namespace

class WindowDensityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm> form;
  qreal ratio = 1;

  // The program's window, open and active.
  template <class FormClass = TForm>
  FormClass* Open(const QString& program) {
    form = program_forms::Create(program);
    if (!form || !app_shell::testing::ShowAndActivate(*form)) return nullptr;
    ratio = form->devicePixelRatioF();
    return static_cast<FormClass*>(form.get());
  }

  QRgb Background() const { return form->palette().color(QPalette::Window).rgb(); }
  QRgb At(const QImage& shown, QPointF logical) const { return shown.pixel(DevicePixel(logical, ratio)); }
  // The colour of a window pixel, read at its middle.
  QRgb PixelAt(const QImage& shown, QPoint pixel) const {
    return At(shown, QPointF(pixel) + QPointF(0.5, 0.5));
  }

 private slots:
  void initTestCase() {
    app_shell::testing::PrepareDesktop();
    qInfo("device pixels per window pixel: %g", qApp->devicePixelRatio());
  }

  void cleanup() { form.reset(); }

  // Every control at its described place and size; an auto-sized label at its place, its box fitted to its
  // text. The grab covers the client area at ratio device pixels a window pixel.
  void controlsKeepTheirDescribedPlaces_data() { program_forms::AddProgramRows(); }
  void controlsKeepTheirDescribedPlaces() {
    QFETCH(QString, program);
    QVERIFY(Open(program));
    const std::vector<DescribedControl> described = DescribedControls(form->DescriptionPath());
    QVERIFY(!described.empty());
    for (const DescribedControl& control : described) {
      auto* widget = form->findChild<QWidget*>(control.name, Qt::FindDirectChildrenOnly);
      QVERIFY2(widget, qPrintable(control.name));
      if (control.autoSize)
        QCOMPARE(widget->pos(), control.bounds.topLeft());
      else
        QCOMPARE(widget->geometry(), control.bounds);
    }
    const QImage shown = Shown(*form);
    QCOMPARE(shown.size(), (QSizeF(form->size()) * ratio).toSize());
  }

  // The frame's corner at the described place in the screen's own pixels, whatever the density: where the
  // platform's window stands, less the frame the platform reports; and so the place the program reads.
  void windowOpensAtItsDescribedPlace_data() { program_forms::AddProgramRows(); }
  void windowOpensAtItsDescribedPlace() {
    QFETCH(QString, program);
    QVERIFY(Open(program));
    const QPlatformWindow* native = form->windowHandle()->handle();
    const QMargins frame = native->frameMargins();
    QCOMPARE(native->geometry().topLeft() - QPoint(frame.left(), frame.top()), QPoint(192, 107));
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(192, 107));
  }

  // A text that fits its box at 96 dpi fits it at this density too: nothing of it is clipped.
  void textStaysInsideItsBox_data() { program_forms::AddProgramRows(); }
  void textStaysInsideItsBox() {
    QFETCH(QString, program);
    QVERIFY(Open(program));
    for (auto* label : form->findChildren<app_shell::TLabel*>()) {
      if (!InkFits(*label, 1)) continue;  // the face that stands in for the original is wider here
      QVERIFY2(InkFits(*label, ratio), qPrintable(label->objectName() + ": " + label->text()));
    }
  }

  // The bevel of a panel is one window pixel wide, light at the top and left, dark at the bottom and
  // right, with the panel's exact colour inside; on a screen whose ratio is not whole, the panel's edges
  // and its bevel are rounded to whole device pixels.
  void panelsShowTheirColourInsideTheirBevel() {
    auto* mixer = Open<color_mixer::TForm1>(QStringLiteral("color_mixer"));
    QVERIFY(mixer);
    QCOMPARE(QApplication::focusWidget(), mixer->RedBar);
    QTest::keyClick(mixer->RedBar, Qt::Key_End);
    const QImage shown = Shown(*form);
    const QRgb light = form->palette().color(QPalette::Light).rgb();
    const QRgb dark = form->palette().color(QPalette::Dark).rgb();
    const int bevel = qMax(1, qRound(ratio));
    const std::pair<app_shell::TPanel*, QRgb> panels[] = {{mixer->RedPanel, qRgb(255, 0, 0)},
                                                          {mixer->GreenPanel, Background()},
                                                          {mixer->Panel4, qRgb(255, 122, 122)}};
    for (auto [panel, colour] : panels) {
      const QRect box = panel->geometry();
      const int left = qRound(box.left() * ratio), right = qRound((box.left() + box.width()) * ratio);
      const int top = qRound(box.top() * ratio), bottom = qRound((box.top() + box.height()) * ratio);
      const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
      QCOMPARE(shown.pixel((3 * left + right) / 4, middleY), colour);  // clear of the caption
      QCOMPARE(shown.pixel(left - 1, middleY), Background());
      QCOMPARE(shown.pixel(left, middleY), light);
      QCOMPARE(shown.pixel(left + bevel - 1, middleY), light);
      QCOMPARE(shown.pixel(left + bevel, middleY), colour);
      QCOMPARE(shown.pixel(right - bevel - 1, middleY), colour);
      QCOMPARE(shown.pixel(right - bevel, middleY), dark);
      QCOMPARE(shown.pixel(right - 1, middleY), dark);
      QCOMPARE(shown.pixel(right, middleY), Background());
      QCOMPARE(shown.pixel(middleX, top - 1), Background());
      QCOMPARE(shown.pixel(middleX, top + bevel - 1), light);
      QCOMPARE(shown.pixel(middleX, top + bevel), colour);
      QCOMPARE(shown.pixel(middleX, bottom - bevel - 1), colour);
      QCOMPARE(shown.pixel(middleX, bottom - bevel), dark);
      QCOMPARE(shown.pixel(middleX, bottom), Background());
    }
  }

  // The chosen item's indicator shows its dot, the others are empty: the style paints each indicator
  // where the group's layout puts its item.
  void radioIndicatorsMarkTheChosenItem_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("enabler");  // a check box to tick first, or none
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("chosen");
    QTest::newRow("four in a row") << "logic_quiz" << QString() << "RadioGroup4" << 2;
    QTest::newRow("three in a column") << "restaurant_order"
                                       << "CheckBox1"
                                       << "RadioGroup1" << 1;
  }
  void radioIndicatorsMarkTheChosenItem() {
    QFETCH(QString, program);
    QFETCH(QString, enabler);
    QFETCH(QString, group);
    QFETCH(int, chosen);
    QVERIFY(Open(program));
    if (!enabler.isEmpty()) Click(form->findChild<QWidget*>(enabler));
    auto* radioGroup = form->findChild<app_shell::TRadioGroup*>(group);
    QVERIFY(radioGroup && radioGroup->isEnabled());
    Click(radioGroup->Item(chosen));
    QCOMPARE(radioGroup->ItemIndex(), chosen);
    const QImage shown = Shown(*form);
    const QRgb dot = form->palette().color(QPalette::Text).rgb();
    const QRgb empty = form->palette().color(QPalette::Base).rgb();
    for (int i = 0; i < radioGroup->Items().size(); ++i) {
      const QRectF indicator = IndicatorOf(radioGroup->Item(i));
      QVERIFY(QRectF(radioGroup->geometry()).contains(indicator));
      QCOMPARE(At(shown, indicator.center()), i == chosen ? dot : empty);
    }
  }

  // The picture's pixels, one window pixel each, from the box's top-left corner, clipped by the box.
  void seasonPictureStartsAtTheBoxCorner() {
    QTemporaryDir directory;
    QVERIFY(directory.isValid() && QDir(directory.path()).mkdir(QStringLiteral("ris")));
    QImage picture(400, 300, QImage::Format_RGB32);  // larger than the box
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, qRgb(x % 256, y % 256, 90 + x / 256 * 60));
    QVERIFY(picture.save(directory.filePath(QStringLiteral("ris/Лето.bmp")), "BMP"));
    const QString startDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(directory.path()));
    auto* seasons = Open<season_pictures::TForm1>(QStringLiteral("season_pictures"));
    QVERIFY(seasons);
    Click(seasons->RadioGroup1->Item(2));
    const QImage shown = Shown(*form);
    QDir::setCurrent(startDirectory);
    const QRect box = seasons->Image1->geometry();
    for (QPoint pixel :
         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(137, 61), QPoint(box.width() - 1, 0),
          QPoint(0, box.height() - 1), QPoint(box.width() - 1, box.height() - 1)}) {
      QCOMPARE(PixelAt(shown, box.topLeft() + pixel), picture.pixel(pixel));
    }
    QCOMPARE(PixelAt(shown, box.topRight() + QPoint(1, 0)), Background());
    QCOMPARE(PixelAt(shown, box.bottomLeft() + QPoint(0, 1)), Background());
  }

  // A shape's outline is one window pixel wide, on the edge pixels of its box. Window pixels are sampled
  // at their middle: on a screen whose ratio is not whole, a device pixel may straddle two of them. At the
  // start size, outer 928x480, the circle's box is columns and rows 8..463 and the frame's columns 325..463,
  // rows 248..463; the client area ends at row 452, above both boxes' bottom edges.
  void shapeEdgesLieOnTheirBox() {
    auto* painter = Open<shape_painter::TForm1>(QStringLiteral("shape_painter"));
    QVERIFY(painter);
    QCOMPARE(form->size(), QSize(920, 453));
    Click(painter->Button1);
    QImage shown = Shown(*form);
    const QRect circle(QPoint(8, 8), QPoint(463, 463));
    const QPoint middle = circle.center();
    const QRgb black = Rgb(app_shell::clBlack), yellow = Rgb(app_shell::clYellow);
    for (auto [outside, edge, inside] :
         {std::array{QPoint(circle.left() - 1, middle.y()), QPoint(circle.left(), middle.y()),
                     QPoint(circle.left() + 1, middle.y())},
          std::array{QPoint(circle.right() + 1, middle.y()), QPoint(circle.right(), middle.y()),
                     QPoint(circle.right() - 1, middle.y())},
          std::array{QPoint(middle.x(), circle.top() - 1), QPoint(middle.x(), circle.top()),
                     QPoint(middle.x(), circle.top() + 1)}}) {
      QCOMPARE(PixelAt(shown, outside), Background());
      QCOMPARE(PixelAt(shown, edge), black);
      QCOMPARE(PixelAt(shown, inside), yellow);
    }

    Click(painter->Button4);
    shown = Shown(*form);
    const QRect frame(QPoint(325, 248), QPoint(463, 463));
    const QRgb red = Rgb(app_shell::clRed);
    for (auto [outside, edge, inside] :
         {std::array{QPoint(frame.left() - 1, frame.center().y()), QPoint(frame.left(), frame.center().y()),
                     QPoint(frame.left() + 1, frame.center().y())},
          std::array{QPoint(frame.right() + 1, frame.center().y()), QPoint(frame.right(), frame.center().y()),
                     QPoint(frame.right() - 1, frame.center().y())},
          std::array{QPoint(frame.center().x(), frame.top() - 1), QPoint(frame.center().x(), frame.top()),
                     QPoint(frame.center().x(), frame.top() + 1)}}) {
      QVERIFY(PixelAt(shown, outside) != red);
      QCOMPARE(PixelAt(shown, edge), red);
      QVERIFY(PixelAt(shown, inside) != red);
    }
  }
};

QTEST_MAIN(WindowDensityTest)
#include "window_density_test.moc"
