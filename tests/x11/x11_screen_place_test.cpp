// Every program's window at its place on the screen, read from the X server itself (xwininfo, xprop), not
// through Qt: at 192,107 in the screen's pixels at the density of the run (scripts/with-x11-desktop --dpi),
// the client area as described, scaled by that density. On a screen too small for it there (--screen), moved
// left or up only as far as it takes for its frame, as the window manager reports it, to lie inside the
// screen's area for windows, never past the area's corner; its client area unchanged.

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include "app_shell/testing/window_test.h"
#include "tests/support/form_description.h"
#include "tests/support/program_forms.h"
#include "tests/x11/failure_screenshot.h"
#include "tests/x11/settled_frame.h"

using app_shell::TForm;

namespace {

// The frame of the original platform that the client area is measured without.
constexpr QSize kDescribedFrame(8, 27);

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished();
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int Number(const QString& text, const QString& label) {
  const QRegularExpressionMatch match =
      QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)")).match(text);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The window's client area on the screen and the frame its manager declares, as the server has them.
struct ServerWindow {
  QRect client;
  QMargins frame;
  QRect Outer() const { return client.marginsAdded(frame); }
};

// The numbers of a property as xprop prints it ("_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5"); none unset.
QList<int> Cardinals(const QStringList& arguments) {
  const QString printed = Run(QStringLiteral("xprop"), arguments);
  QList<int> numbers;
  const qsizetype equals = printed.indexOf(QLatin1Char('='));
  if (equals < 0) return numbers;
  for (const QString& number : printed.mid(equals + 1).split(QLatin1Char(',')))
    numbers.append(number.trimmed().toInt());
  return numbers;
}

ServerWindow AsTheServerHasIt(const QWidget& window) {
  const QString id = QString::number(window.winId());
  const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  const QList<int> frame = Cardinals({QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
  return {QRect(Number(info, QStringLiteral("Absolute upper-left X")),
                Number(info, QStringLiteral("Absolute upper-left Y")), Number(info, QStringLiteral("Width")),
                Number(info, QStringLiteral("Height"))),
          frame.size() == 4 ? QMargins(frame[0], frame[2], frame[1], frame[3]) : QMargins()};
}

// The screen's area for windows as the window manager declares it (the first desktop's _NET_WORKAREA).
QRect WorkArea() {
  const QList<int> area = Cardinals({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
  return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// Where a span of `length` that wants to start at `wanted` starts inside [from, to]: moved back only as
// far as it runs past `to`, and never before `from`.
int Within(int wanted, int length, int from, int to) { return qMax(from, qMin(wanted, to + 1 - length)); }

}  // namespace

class X11ScreenPlaceTest : public QObject {
  Q_OBJECT

  QString manager;
  std::unique_ptr<TForm> form;

 private slots:
  void initTestCase() {
    manager = qEnvironmentVariable("X11_DESKTOP_WM");
    QVERIFY2(!manager.isEmpty(), "runs under scripts/with-x11-desktop, which names the window manager");
    app_shell::testing::PrepareDesktop();
  }

  void cleanup() {
    x11_input::KeepScreenOnFailure();
    form.reset();
  }

  void windowLiesOnTheScreen_data() { program_forms::AddProgramRows(); }
  void windowLiesOnTheScreen() {
    QFETCH(QString, program);
    form = program_forms::Create(program);
    QVERIFY(form && app_shell::testing::ShowAndActivate(*form));
    QVERIFY2(x11_input::SettledFrame(*form).isValid(),
             qPrintable(manager + QStringLiteral(": never framed")));
    const ServerWindow shown = AsTheServerHasIt(*form);
    QVERIFY2(!shown.frame.isNull(), qPrintable(manager + QStringLiteral(": declares no frame")));
    const QRect area = WorkArea();
    QVERIFY2(area.isValid(), qPrintable(manager + QStringLiteral(": declares no area for windows")));
    const QRect outer = shown.Outer();
    const QSize described = program_forms::DescribedBounds(form->DescriptionPath()).size();
    const QString where = QStringLiteral("%1: frame %2,%3 %4x%5 in the area %6x%7")
                              .arg(manager)
                              .arg(outer.x())
                              .arg(outer.y())
                              .arg(outer.width())
                              .arg(outer.height())
                              .arg(area.width())
                              .arg(area.height());
    // Qt scales the client area by the density, a window pixel to so many of the screen's.
    const QSize client = (described - kDescribedFrame) * form->devicePixelRatioF();
    const QSize outerAsDescribed = client.grownBy(shown.frame);
    if (outerAsDescribed.width() > area.width() && manager == QLatin1String("mutter")) {
      // mutter fits a window too large for the screen into it by its own rules, at the area's left edge:
      // mutter 43 maximizes it, mutter 48 narrows it to the screen's width.
      QCOMPARE(outer.x(), area.left());
      QVERIFY2(area.contains(outer), qPrintable(where));
    } else {
      QCOMPARE(shown.client.size(), client);
      QCOMPARE(outer.x(), Within(192, outer.width(), area.left(), area.right()));
      QCOMPARE(outer.y(), Within(107, outer.height(), area.top(), area.bottom()));
      if (outer.width() <= area.width()) QVERIFY2(area.contains(outer), qPrintable(where));
    }
    // The place the program reads is the frame's.
    QCOMPARE(QPoint(form->Left(), form->Top()), outer.topLeft());
  }
};

QTEST_MAIN(X11ScreenPlaceTest)
#include "x11_screen_place_test.moc"
