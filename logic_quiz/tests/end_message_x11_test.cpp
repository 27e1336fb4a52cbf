// On a real X11 desktop: the last answer picked by an arrow, Enters typed on 40 ms apart through the X
// server as the end message opens; they leave it up, and a fresh Enter closes it.

#include <QTest>

#include "app_shell/testing/window_test.h"
#include "logic_quiz/form1.h"
#include "tests/x11/box_under_burst.h"

class EndMessageX11Test : public QObject {
  Q_OBJECT

  std::unique_ptr<logic_quiz::TForm1> form;

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void enterTypedOnLeavesTheEndMessageUp() {
    const x11_input::BoxUnderBurst round = x11_input::TypeOnWhileABoxOpens(
        [this] {
          form = app_shell::CreateLoadedForm<logic_quiz::TForm1>();
          if (!app_shell::testing::ShowAndActivate(*form)) return false;
          // The last question's first answer, focused, nothing picked.
          form->RadioGroup5->Item(0)->setFocus();
          return QTest::qWaitFor(
              [this] { return QApplication::focusWidget() == form->RadioGroup5->Item(0); });
        },
        {QStringLiteral("Right"), QStringLiteral("Return"), QStringLiteral("Return"),
         QStringLiteral("Return"), QStringLiteral("Return")});
    QCOMPARE(form->RadioGroup5->ItemIndex(), 1);
    const QString fault = x11_input::FaultOf(round, QStringLiteral("Конец Теста"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
};

QTEST_MAIN(EndMessageX11Test)
#include "end_message_x11_test.moc"
