// On a real X11 desktop: a picture that cannot be read, picked by Space with Enters typed on 40 ms apart
// through the X server as the error report opens; they leave it up, and a fresh Enter closes it.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "app_shell/testing/window_test.h"
#include "season_pictures/form1.h"
#include "tests/x11/box_under_burst.h"

class ErrorReportX11Test : public QObject {
  Q_OBJECT

  QTemporaryDir noPictures;
  std::unique_ptr<season_pictures::TForm1> form;

 private slots:
  void initTestCase() {
    app_shell::testing::PrepareDesktop();
    QVERIFY(QDir::setCurrent(noPictures.path()));  // no ris/ folder here
  }

  void enterTypedOnLeavesTheReportUp() {
    const x11_input::BoxUnderBurst round = x11_input::TypeOnWhileABoxOpens(
        [this] {
          form = app_shell::CreateLoadedForm<season_pictures::TForm1>();
          return app_shell::testing::ShowAndActivate(*form) &&
                 QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
        },
        {QStringLiteral("space"), QStringLiteral("Return"), QStringLiteral("Return"),
         QStringLiteral("Return"), QStringLiteral("Return")});
    const QString fault =
        x11_input::FaultOf(round, QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                      .arg(QDir(noPictures.path()).filePath(QStringLiteral("ris/зима.bmp"))));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
};

QTEST_MAIN(ErrorReportX11Test)
#include "error_report_x11_test.moc"
