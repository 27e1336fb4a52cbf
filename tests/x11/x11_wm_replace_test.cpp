// One window manager replaces another (as `--replace` does) while a program's window is open: the window
// gets the new manager's frame, and nothing the program shows or counts changes: the same client area, the
// same outer size read, and a real click still reaches its handler.
// X11_REPLACING_WM is the command line of the manager that replaces the one the run started under.

#include <QProcess>
#include <QTest>
#include <QWindow>

#include "app_shell/forms/form_loader.h"
#include "app_shell/testing/window_test.h"
#include "logic_quiz/form1.h"
#include "tests/x11/failure_screenshot.h"
#include "tests/x11/settled_frame.h"
#include "tests/x11/x11_input.h"

namespace {

// The window that the running manager announces itself by; another one once a manager replaced it.
QString ManagerCheckWindow() {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  xprop.waitForFinished();
  return QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
}

}  // namespace

class X11WmReplaceTest : public QObject {
  Q_OBJECT

  QProcess replacing;

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    app_shell::testing::PrepareDesktop();
  }

  void cleanup() { x11_input::KeepScreenOnFailure(); }

  void cleanupTestCase() {
    // Stopped by its PID; the server ends with the run.
    if (replacing.state() == QProcess::NotRunning) return;
    replacing.terminate();
    if (!replacing.waitForFinished(5000)) replacing.kill();
    replacing.waitForFinished();
  }

  void windowStaysTheSameUnderTheNewManager() {
    QStringList command =
        qEnvironmentVariable("X11_REPLACING_WM").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY2(!command.isEmpty(), "X11_REPLACING_WM names the manager that replaces the running one");
    auto form = app_shell::CreateLoadedForm<logic_quiz::TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    QVERIFY(x11_input::SettledFrame(*form).isValid());
    const QSize client = form->size();
    const QSize outer(form->Width(), form->Height());
    const QMargins oldFrame = form->windowHandle()->frameMargins();
    const QString oldManager = ManagerCheckWindow();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    replacing.setProcessEnvironment(environment);
    replacing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    replacing.setStandardOutputFile(QProcess::nullDevice());
    replacing.start(command.takeFirst(), command);
    QVERIFY(replacing.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ManagerCheckWindow() != oldManager, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(form->windowHandle()->frameMargins() != oldFrame, 10000);
    QVERIFY(x11_input::SettledFrame(*form).isValid());
    QCOMPARE(replacing.state(), QProcess::Running);

    QCOMPARE(form->size(), client);
    QCOMPARE(QSize(form->Width(), form->Height()), outer);
    auto& quiz = static_cast<logic_quiz::TForm1&>(*form);
    QRadioButton* item = quiz.RadioGroup1->Item(1);
    QVERIFY(item && !item->isChecked());
    QVERIFY(x11_input::Click(*item));
    QTRY_COMPARE(quiz.RadioGroup1->ItemIndex(), 1);
  }
};

QTEST_MAIN(X11WmReplaceTest)
#include "x11_wm_replace_test.moc"
