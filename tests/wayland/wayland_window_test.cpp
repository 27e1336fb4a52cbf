// Each program's window, native on Wayland under the headless weston of scripts/with-wayland-desktop.
// A headless weston has no input devices, and nothing outside a client can send one input: keys and
// clicks here are real Qt events on the window's Wayland QWindow (QTest), which Qt delivers as it
// delivers the compositor's. Without a keyboard the compositor never focuses a window either, so the
// test makes the window the active one, as focusing it on a desktop does.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"
#include "tests/support/program_forms.h"
#include "tests/wayland/user_action.h"

using app_shell::TForm;
using wayland_window::UserAction;
using wayland_window::UserActionOf;

namespace {

// The classic frame the form descriptions were laid out for: two 4-px borders and a 19-px caption.
constexpr QSize kDescribedFrame(8, 27);

QSize DescribedOuterSize(const TForm& form) {
  QFile file(form.DescriptionPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject properties =
      QJsonDocument::fromJson(file.readAll())[QLatin1String("properties")].toObject();
  return QSize(properties[QLatin1String("Width")].toInt(), properties[QLatin1String("Height")].toInt());
}

}  // namespace

class WaylandWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm> form;

  // The program's window, shown by the compositor and active.
  bool Open(const QString& program) {
    form = program_forms::Create(program);
    if (!form) return false;
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return false;
    // Deprecated since Qt 6.5 for QWidget::activateWindow(), which asks the compositor: without a keyboard
    // weston never grants it. Nor can the test report the focus as Qt's Wayland platform does, from a
    // keyboard's entry: Qt 6.4's text input then looks for the keyboard that is not there and crashes.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(form.get());
    QT_WARNING_POP
    return QApplication::activeWindow() == form.get();
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    // What the shell's windows are told of this desktop: Wayland, and weston draws no title bars, so Qt does.
    QVERIFY(app_shell::OnWayland() && !app_shell::OnX11());
    QVERIFY(app_shell::QtDrawsTitleBars());
    app_shell::testing::PrepareDesktop();
    // Device pixels per window pixel: the scale the desktop was started at (see CMakeLists.txt).
    QCOMPARE(qApp->devicePixelRatio(),
             qEnvironmentVariable("EXPECTED_DEVICE_PIXEL_RATIO", QStringLiteral("1")).toDouble());
  }

  // Nothing that the platform cannot do, X11's above all, is asked of it.
  void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

  void cleanup() { form.reset(); }

  // The client area is the described outer size less the original frame, whatever the compositor draws
  // around it; every control lies inside it.
  void clientAreaHoldsEveryControl_data() { program_forms::AddProgramRows(); }
  void clientAreaHoldsEveryControl() {
    QFETCH(QString, program);
    QVERIFY(Open(program));
    const QSize outer = DescribedOuterSize(*form);
    QVERIFY(!outer.isEmpty());
    QCOMPARE(form->size(), outer - kDescribedFrame);
    QCOMPARE(form->windowHandle()->size(), outer - kDescribedFrame);
    QCOMPARE(QSize(form->Width(), form->Height()), outer);
    const auto controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
      QVERIFY2(control->isVisible() && form->rect().contains(control->geometry()),
               qPrintable(control->objectName()));
    }
  }

  // A key or a click reaches the program's handler; a message box it opens closes again.
  void userActionReachesAHandler_data() { program_forms::AddProgramRows(); }
  void userActionReachesAHandler() {
    QFETCH(QString, program);
    const UserAction* action = UserActionOf(program);
    QVERIFY(action);
    QVERIFY(Open(program));
    app_shell::testing::ModalBoxes boxes;
    size_t boxesShown = 0;  // exposed: the compositor has mapped the box's own window
    boxes.whileOpen = [&] { boxesShown += QTest::qWaitForWindowExposed(QApplication::activeModalWidget()); };
    action->act(*form);
    QTRY_VERIFY(action->handled(*form));
    QCOMPARE(boxes.Seen().size(), action->messageBoxes);
    QCOMPARE(boxesShown, action->messageBoxes);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(form->isVisible());
  }
};

QTEST_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"
