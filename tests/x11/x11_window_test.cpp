// What only a real X11 desktop with a window manager shows, for every program's window under the manager
// of the run (scripts/with-x11-desktop --wm): the client area fixed by the description whatever frame the
// manager draws, the controls inside it, the outer size the program reads, the frame placed where the
// description says, shown at its size from the start, a size the user gives kept, focus and keys through the
// server, and message boxes centred on the screen by their real frame.

#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <optional>

#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"
#include "logic_quiz/form1.h"
#include "tests/support/form_description.h"
#include "tests/support/program_forms.h"
#include "tests/x11/failure_screenshot.h"
#include "tests/x11/settled_frame.h"

using app_shell::TForm;
using x11_input::SettledFrame;

namespace {

// The frame of the original platform that the client area is measured without: two 4-px borders and a
// 19-px caption, whatever the window manager draws.
constexpr QSize kDescribedFrame(8, 27);

// Every size the window takes, from the first one it is shown at.
class SizesSeen : public QObject {
 public:
  explicit SizesSeen(QWidget& window) { window.installEventFilter(this); }
  QList<QSize> sizes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) sizes.append(static_cast<QResizeEvent*>(event)->size());
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class X11WindowTest : public QObject {
  Q_OBJECT

  QString manager;
  std::unique_ptr<TForm> form;

  QByteArray Where(const QString& what) const { return (manager + QStringLiteral(": ") + what).toUtf8(); }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // What the shell's windows are told of this desktop: X11, whose window manager draws the title bars.
    QVERIFY(app_shell::OnX11() && !app_shell::OnWayland());
    QVERIFY(!app_shell::QtDrawsTitleBars());
    manager = qEnvironmentVariable("X11_DESKTOP_WM");
    QVERIFY2(!manager.isEmpty(), "runs under scripts/with-x11-desktop, which names the window manager");
    app_shell::testing::PrepareDesktop();
  }

  void cleanup() {
    x11_input::KeepScreenOnFailure();
    form.reset();
  }

  void geometryByTheDescriptionThenTheUser_data() { program_forms::AddProgramRows(); }
  void geometryByTheDescriptionThenTheUser() {
    QFETCH(QString, program);
    form = program_forms::Create(program);
    QVERIFY(form);
    const QRect described = program_forms::DescribedBounds(form->DescriptionPath());
    const QSize client = described.size() - kDescribedFrame;
    SizesSeen seen(*form);
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    // The manager's frame goes around the client area, and the frame's corner is where the description puts
    // it: every one of these managers honours a program's position.
    const QRect frame = SettledFrame(*form);
    QVERIFY2(frame.isValid(), Where(QStringLiteral("never framed")));
    QCOMPARE(frame.topLeft(), described.topLeft());
    QCOMPARE(QPoint(form->Left(), form->Top()), frame.topLeft());
    QCOMPARE(form->geometry().size(), client);
    QCOMPARE(QSize(form->Width(), form->Height()), described.size());
    for (const program_forms::DescribedControl& control :
         program_forms::DescribedControls(form->DescriptionPath())) {
      auto* widget = form->findChild<QWidget*>(control.name, Qt::FindDirectChildrenOnly);
      QVERIFY2(widget, qPrintable(control.name));
      QVERIFY2(form->rect().contains(widget->geometry()),
               Where(QStringLiteral("%1 at %2,%3 %4x%5 is cut by the client area")
                         .arg(control.name)
                         .arg(widget->x())
                         .arg(widget->y())
                         .arg(widget->width())
                         .arg(widget->height())));
    }
    // Shown at its size from the first frame: no resize once the manager's frame is known (the frame has
    // stood still since).
    for (const QSize& size : seen.sizes) QCOMPARE(size, client);

    // A size the user gives later stays, and the outer size the program reads follows it. Through the window
    // manager, as when the user drags the frame.
    QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"),
                               {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(form->winId()),
                                QStringLiteral("-e"), QStringLiteral("0,-1,-1,700,300")}),
             0);
    QTRY_COMPARE(form->geometry().size(), QSize(700, 300));
    QTest::qWait(200);
    QCOMPARE(form->geometry().size(), QSize(700, 300));
    QCOMPARE(QSize(form->Width(), form->Height()), QSize(700, 300) + kDescribedFrame);
  }

  void keysThroughTheServer() {
    auto quiz = app_shell::CreateLoadedForm<logic_quiz::TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*quiz));
    QTRY_COMPARE(QApplication::focusWidget(), quiz->RadioGroup1->Item(0));
    QTest::keyClick(quiz->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), quiz->BitBtn1);
    QTest::keyClick(quiz->windowHandle(), Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(quiz->isVisible());
    QTest::keyClick(quiz->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!quiz->isVisible());
  }

  // Under a GNOME session a box is made transient for the program as a whole (its native window made
  // before it is shown); the form's controls stay drawn in the form's own window all the same.
  void messageBoxStandsInTheMiddleOfTheScreen_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("session");
    QTest::newRow("logic_quiz") << QStringLiteral("logic_quiz") << QByteArray();
    QTest::newRow("units_match") << QStringLiteral("units_match") << QByteArray();
    QTest::newRow("logic_quiz in a GNOME session") << QStringLiteral("logic_quiz") << QByteArray("GNOME");
  }
  void messageBoxStandsInTheMiddleOfTheScreen() {
    QFETCH(QString, program);
    QFETCH(QByteArray, session);
    const std::optional<QByteArray> desktop = qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")
                                                  ? std::optional(qgetenv("XDG_CURRENT_DESKTOP"))
                                                  : std::nullopt;
    qputenv("XDG_CURRENT_DESKTOP", session);
    const auto restoreDesktop = qScopeGuard([&desktop] {
      if (desktop)
        qputenv("XDG_CURRENT_DESKTOP", *desktop);
      else
        qunsetenv("XDG_CURRENT_DESKTOP");
    });
    form = program_forms::Create(program);
    QVERIFY(form && app_shell::testing::ShowAndActivate(*form));
    app_shell::testing::ModalBoxes boxes;
    QRect boxFrame;
    boxes.whileOpen = [&] { boxFrame = SettledFrame(*QApplication::activeModalWidget()); };
    // The program's own way to its end message: the last question answered, or every unit matched.
    if (program == QLatin1String("logic_quiz")) {
      app_shell::testing::Click(static_cast<logic_quiz::TForm1&>(*form).RadioGroup5->Item(0));
    } else {
      for (int answer = 0; answer < 5 && boxes.Seen().empty(); ++answer) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      }
    }
    QCOMPARE(boxes.Seen().size(), size_t(1));
    const QPoint offCentre = boxFrame.center() - QApplication::primaryScreen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4,
             Where(QStringLiteral("the box's frame %1,%2 %3x%4 is off the centre by %5,%6")
                       .arg(boxFrame.x())
                       .arg(boxFrame.y())
                       .arg(boxFrame.width())
                       .arg(boxFrame.height())
                       .arg(offCentre.x())
                       .arg(offCentre.y())));
    for (const QWidget* control : form->findChildren<QWidget*>()) {
      if (!control->isWindow())
        QVERIFY2(!control->internalWinId(),
                 Where(QStringLiteral("%1 got a native window of its own").arg(control->objectName())));
    }
  }
};

QTEST_MAIN(X11WindowTest)
#include "x11_window_test.moc"
