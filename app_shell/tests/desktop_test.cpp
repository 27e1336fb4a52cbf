// What the shell knows of the desktop it is on: the session's name, and on the offscreen platform of these
// tests neither X11 nor Wayland. The X11, Wayland and session checks ask the same on the real desktops.
// Where Qt's Russian texts come from.

#include <QTemporaryDir>
#include <QTest>

#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/desktop/qt_translation.h"
#include "app_shell/testing/window_test.h"

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void gnome_data() {
    QTest::addColumn<QByteArray>("currentDesktop");
    QTest::addColumn<bool>("gnome");
    QTest::newRow("GNOME") << QByteArray("GNOME") << true;
    QTest::newRow("Ubuntu's GNOME") << QByteArray("ubuntu:GNOME") << true;
    QTest::newRow("GNOME Flashback") << QByteArray("GNOME-Flashback:GNOME") << true;
    QTest::newRow("lower case") << QByteArray("gnome") << true;
    QTest::newRow("KDE") << QByteArray("KDE") << false;
    QTest::newRow("a name that holds GNOME") << QByteArray("GNOME-Classic-Like") << false;
    QTest::newRow("none") << QByteArray() << false;
  }
  void gnome() {
    QFETCH(QByteArray, currentDesktop);
    qputenv("XDG_CURRENT_DESKTOP", currentDesktop);
    QTEST(app_shell::OnGnome(), "gnome");
    qunsetenv("XDG_CURRENT_DESKTOP");
  }

  void offscreenIsNeitherX11NorWayland() {
    QVERIFY(!app_shell::OnX11());
    QVERIFY(!app_shell::OnWayland());
    QVERIFY(!app_shell::QtDrawsTitleBars());
  }

  // A folder without Qt's translation is told, and nothing is installed from it; Qt's own folder has it.
  void qtTextsFromQtsTranslationsFolder() {
    const QTemporaryDir empty;
    QVERIFY(!app_shell::TranslateQtTexts(empty.path()));
    QVERIFY(app_shell::TranslateQtTexts());
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Прокрутить сюда"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));
  }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
