// Every program's form description loads into its form class, with every control and handler bound.

#include <QTest>

#include "app_shell/testing/window_test.h"
#include "tests/support/program_forms.h"

class EveryFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void loads_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("outerSize");
    const QHash<QString, QPair<QString, QSize>> expected{
        {"logic_quiz", {"Form1", {928, 480}}},         {"restaurant_order", {"Ресторан", {928, 480}}},
        {"color_mixer", {"Form1", {928, 480}}},        {"units_match", {"Form1", {581, 296}}},
        {"season_pictures", {"Картинки", {928, 480}}}, {"shape_painter", {"Form1", {928, 480}}},
    };
    QCOMPARE(expected.size(), static_cast<qsizetype>(program_forms::Programs().size()));
    for (const auto& program : program_forms::Programs()) {
      const auto& [caption, size] = expected.value(QString::fromLatin1(program.program));
      QTest::newRow(program.program) << QString::fromLatin1(program.program) << caption << size;
    }
  }
  void loads() {
    QFETCH(QString, program);
    QFETCH(QString, caption);
    QFETCH(QSize, outerSize);
    std::unique_ptr<app_shell::TForm> form;
    try {
      form = program_forms::Create(program);
    } catch (const app_shell::FormDescriptionError& error) {
      QFAIL(error.what());
    }
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->Caption(), caption);
    // The client area is the outer size less the classic frame, before any window manager is involved.
    QCOMPARE(form->size(), outerSize - QSize(8, 27));
    QCOMPARE(QSize(form->Width(), form->Height()), outerSize);
    QCOMPARE(form->pos(), QPoint(192, 107));
  }
};

QTEST_MAIN(EveryFormTest)
#include "every_form_test.moc"
