// Every window under a dark desktop palette, set before the window opens or changed while it is open:
// the system colours (the window's face, its text) follow the palette; the named and mixed colours, the
// painted shapes and the pictures stay exact.

#include <QDir>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "app_shell/testing/window_test.h"
#include "color_mixer/form1.h"
#include "restaurant_order/form1.h"
#include "season_pictures/form1.h"
#include "shape_painter/form1.h"
#include "tests/support/program_forms.h"

using app_shell::TForm;
using app_shell::testing::Click;
using program_forms::Programs;

namespace {

// A dark colour scheme as desktop themes give it: a dark face, light text, grey greyed text.
QPalette DarkPalette() {
  QPalette dark(QColor(0xf0, 0xe8, 0xd8), QColor(0x42, 0x42, 0x45), QColor(0x97, 0x97, 0x97),
                QColor(0x30, 0x2f, 0x2e), QColor(0x4a, 0x49, 0x47), QColor(0xff, 0xff, 0xff),
                QColor(0xff, 0xff, 0xff), QColor(0x3d, 0x3d, 0x3d), QColor(0x22, 0x20, 0x20));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
  return dark;
}

QImage Shown(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Whether the area, in window coordinates, shows the colour somewhere.
bool Shows(const QImage& shown, QRect area, QColor colour) {
  area &= shown.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (shown.pixel(x, y) == colour.rgb()) return true;
  return false;
}

QRect AreaOf(const QWidget& widget) {
  return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Whether the widget's text is drawn in the colour on the face: its most inked pixel, smoothed into the
// face at its edges, comes at least two thirds of the way from the face to that colour.
bool InksIn(const QImage& shown, const QWidget& widget, QColor face, QColor text) {
  const QRect area = AreaOf(widget) & shown.rect();
  auto towardsText = [&](QRgb pixel) {
    const double span = text.lightnessF() - face.lightnessF();
    return (QColor(pixel).lightnessF() - face.lightnessF()) / span;
  };
  double most = -1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) most = std::max(most, towardsText(shown.pixel(x, y)));
  return most > 2.0 / 3;
}

// Where a radio item's text is, in window coordinates.
QRect TextOf(QRadioButton* item) {
  QStyleOptionButton option;
  option.initFrom(item);
  option.text = item->text();
  const QRect text = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
  return text.translated(item->mapTo(item->window(), QPoint(0, 0)));
}

}  // namespace

class DarkPaletteTest : public QObject {
  Q_OBJECT

  QPalette desktopPalette;
  std::unique_ptr<TForm> form;

  QColor Dark(QPalette::ColorRole role) const { return DarkPalette().color(role); }

  // The desktop turns dark, as a theme change does: the windows hear of it through the event loop.
  static void TurnDark() {
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
  }

  enum class DarkDesktop { Never, AtStart, OnceOpen };

  // The program's window, open and active.
  template <class FormClass = TForm>
  FormClass* Open(const QString& program, DarkDesktop dark) {
    if (dark == DarkDesktop::AtStart) TurnDark();
    form = program_forms::Create(program);
    if (!form || !app_shell::testing::ShowAndActivate(*form)) return nullptr;
    if (dark == DarkDesktop::OnceOpen) TurnDark();
    return static_cast<FormClass*>(form.get());
  }
  static DarkDesktop When(bool darkAtStart) {
    return darkAtStart ? DarkDesktop::AtStart : DarkDesktop::OnceOpen;
  }

 private slots:
  void initTestCase() {
    app_shell::testing::PrepareDesktop();
    desktopPalette = QApplication::palette();
    QVERIFY(DarkPalette().color(QPalette::Window).lightness() <
            desktopPalette.color(QPalette::Window).lightness());
  }

  void cleanup() {
    form.reset();
    QApplication::setPalette(desktopPalette);
  }

  // The window's face and the labels' and panels' text take the palette's colours.
  void faceAndTextFollowThePalette_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("darkAtStart");
    for (const program_forms::ProgramForm& program : Programs()) {
      QTest::addRow("%s: dark at start", program.program) << program.program << true;
      QTest::addRow("%s: turned dark while open", program.program) << program.program << false;
    }
  }
  void faceAndTextFollowThePalette() {
    QFETCH(QString, program);
    QFETCH(bool, darkAtStart);
    QVERIFY(Open(program, When(darkAtStart)));
    const QImage shown = Shown(*form);
    QCOMPARE(form->palette().color(QPalette::Window), Dark(QPalette::Window));
    QCOMPARE(QColor(shown.pixel(0, 0)), Dark(QPalette::Window));
    for (QLabel* label : form->findChildren<QLabel*>()) {
      QCOMPARE(label->palette().color(QPalette::WindowText), Dark(QPalette::WindowText));
      if (!label->text().isEmpty())
        QVERIFY2(InksIn(shown, *label, label->palette().color(label->backgroundRole()),
                        Dark(QPalette::WindowText)),
                 qPrintable(label->objectName()));
    }
  }

  // A panel of clBtnFace takes the dark face; one of a mixed colour keeps it; the screen reader hears the
  // colour shown.
  void mixedColoursStayExact_data() {
    QTest::addColumn<bool>("darkAtStart");
    QTest::newRow("dark at start") << true;
    QTest::newRow("turned dark while open") << false;
  }
  void mixedColoursStayExact() {
    QFETCH(bool, darkAtStart);
    auto* mixer = Open<color_mixer::TForm1>(QStringLiteral("color_mixer"), When(darkAtStart));
    QVERIFY(mixer);
    QTest::keyClick(mixer->RedBar, Qt::Key_End);
    QTest::keyClick(mixer->RedBar, Qt::Key_Tab);
    QTest::keyClick(mixer->GreenBar, Qt::Key_Home);
    const QImage shown = Shown(*form);
    const std::pair<app_shell::TPanel*, QColor> panels[] = {{mixer->RedPanel, QColor(255, 0, 0)},
                                                            {mixer->GreenPanel, QColor(0, 0, 0)},
                                                            {mixer->BluePanel, Dark(QPalette::Window)},
                                                            {mixer->Panel4, QColor(255, 0, 122)}};
    for (auto [panel, colour] : panels) {
      QCOMPARE(QColor(shown.pixel(panel->geometry().topLeft() + QPoint(10, 10))), colour);
      QVERIFY2(panel->accessibleDescription().endsWith(QStringLiteral("красный %1, зелёный %2, синий %3")
                                                           .arg(colour.red())
                                                           .arg(colour.green())
                                                           .arg(colour.blue())),
               qPrintable(panel->accessibleDescription()));
    }
    QCOMPARE(mixer->RedLabel->Caption(), QStringLiteral("255"));
    QVERIFY(InksIn(shown, *mixer->RedLabel, Dark(QPalette::Window), Dark(QPalette::WindowText)));
  }

  // What the canvas shows is drawn in exact colours; only the face around it changes.
  void paintedShapesStayExact() {
    auto* painter = Open<shape_painter::TForm1>(QStringLiteral("shape_painter"), DarkDesktop::Never);
    QVERIFY(painter);
    for (app_shell::TButton* button :
         {painter->Button2, painter->Button3, painter->Button1, painter->Button4})
      Click(button);
    const QRect surface = QRect(0, 0, painter->Button1->x(), form->height());
    const QImage before = Shown(*form).copy(surface);
    TurnDark();
    const QImage after = Shown(*form).copy(surface);
    const QRgb lightFace = desktopPalette.color(QPalette::Window).rgb();
    int painted = 0;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) == lightFace) {
          QCOMPARE(QColor(after.pixel(x, y)), Dark(QPalette::Window));
        } else {
          QCOMPARE(after.pixel(x, y), before.pixel(x, y));
          ++painted;
        }
      }
    }
    QVERIFY(painted > before.width() * before.height() / 2);
  }

  // The picture shown before the desktop turned dark stays as it is.
  void seasonPictureStaysExact() {
    QTemporaryDir directory;
    QVERIFY(directory.isValid() && QDir(directory.path()).mkdir(QStringLiteral("ris")));
    QImage picture(393, 257, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y, 200));
    QVERIFY(picture.save(directory.filePath(QStringLiteral("ris/зима.bmp")), "BMP"));
    const QString startDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(directory.path()));
    auto* seasons = Open<season_pictures::TForm1>(QStringLiteral("season_pictures"), DarkDesktop::Never);
    QVERIFY(seasons);
    Click(seasons->RadioGroup1->Item(0));
    QDir::setCurrent(startDirectory);
    TurnDark();
    QCOMPARE(Shown(*form).copy(seasons->Image1->geometry()), picture);
  }

  // Greyed text is etched with a light shadow on a light face only; on a dark one it is plain grey.
  void greyedTextEtchedOnALightFaceOnly_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop palette") << false;
    QTest::newRow("dark desktop palette") << true;
  }
  void greyedTextEtchedOnALightFaceOnly() {
    QFETCH(bool, dark);
    auto* order = Open<restaurant_order::TForm1>(QStringLiteral("restaurant_order"),
                                                 dark ? DarkDesktop::AtStart : DarkDesktop::Never);
    QVERIFY(order);
    QRadioButton* greyed = order->RadioGroup3->Item(0);
    QVERIFY(!greyed->isEnabled());
    const QImage shown = Shown(*form);
    const QPalette palette = QApplication::palette();
    QVERIFY(Shows(shown, TextOf(greyed), palette.color(QPalette::Disabled, QPalette::WindowText)));
    QCOMPARE(Shows(shown, TextOf(greyed), palette.color(QPalette::Disabled, QPalette::Light)), !dark);
  }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
