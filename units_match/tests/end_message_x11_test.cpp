// On a real X11 desktop: the nine Enters 40 ms apart, through the X server. The eighth ends the
// test; the ninth comes as the end message opens, and leaves the score up; a fresh Enter closes it.

#include <QTest>

#include "app_shell/testing/window_test.h"
#include "tests/x11/box_under_burst.h"
#include "units_match/form1.h"

class EndMessageX11Test : public QObject {
  Q_OBJECT

  std::unique_ptr<units_match::TForm1> form;

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void enterTypedOnLeavesTheScoreUp() {
    const x11_input::BoxUnderBurst round = x11_input::TypeOnWhileABoxOpens(
        [this] {
          form = app_shell::CreateLoadedForm<units_match::TForm1>();
          return app_shell::testing::ShowAndActivate(*form) &&
                 QTest::qWaitFor([this] { return QApplication::focusWidget() == form->ListBox1; });
        },
        QStringList(9, QStringLiteral("Return")));
    QCOMPARE(int(form->Matching().AnswersGiven()), 4);
    const QString fault = x11_input::FaultOf(
        round, QString::fromStdString(units_match::EndMessageFor(form->Matching().RightAnswers(), 4)));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
};

QTEST_MAIN(EndMessageX11Test)
#include "end_message_x11_test.moc"
