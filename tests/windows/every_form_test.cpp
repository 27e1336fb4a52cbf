// Every program's form description loads into its form class, with every control and handler bound, and
// the window takes the caption, place and size its description gives.

#include <QTest>

#include "app_shell/testing/window_test.h"
#include "tests/support/form_description.h"
#include "tests/support/program_forms.h"

class EveryFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void loads_data() { program_forms::AddProgramRows(); }
  void loads() {
    QFETCH(QString, program);
    std::unique_ptr<app_shell::TForm> form;
    try {
      form = program_forms::Create(program);
    } catch (const app_shell::FormDescriptionError& error) {
      QFAIL(error.what());
    }
    const QRect described = program_forms::DescribedBounds(form->DescriptionPath());
    QVERIFY(!described.isEmpty());
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->Caption(), program_forms::DescribedCaption(form->DescriptionPath()));
    // The client area is the outer size less the classic frame, before any window manager is involved.
    QCOMPARE(form->size(), described.size() - QSize(8, 27));
    QCOMPARE(QSize(form->Width(), form->Height()), described.size());
    QCOMPARE(form->pos(), described.topLeft());
  }
};

QTEST_MAIN(EveryFormTest)
#include "every_form_test.moc"
