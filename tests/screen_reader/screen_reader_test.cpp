// What a screen reader is told of each program's window: the window with its caption, the questions and
// list headings as the labels of their controls, and the results that handlers write, announced. What is
// a program's own, it gives in its <program>/tests/screen_reader_facts.cpp (screen_reader_facts.h).

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"
#include "tests/screen_reader/screen_reader_facts.h"
#include "tests/support/program_forms.h"

using app_shell::testing::AccessibleEvents;
using screen_reader::Accessible;
using screen_reader::Open;
using screen_reader::Related;
using screen_reader::ScreenReaderFacts;

namespace {

// Each program of lists/programs with the facts of its folder, in the list's order.
template <class Rows>
void ForEveryProgram(Rows rows) {
  for (const auto& program : program_forms::Programs()) {
    const QString name = QString::fromLatin1(program.program);
    const ScreenReaderFacts* facts = screen_reader::ScreenReaderFactsOf(name);
    if (!facts) qFatal("%s has no screen-reader facts (lists/README.md)", program.program);
    rows(name, *facts);
  }
}

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void everyWindowIsAWindow_data() { program_forms::AddProgramRows(); }
  void everyWindowIsAWindow() {
    QFETCH(QString, program);
    AccessibleEvents events;
    auto form = Open(program);
    QCOMPARE(Accessible(form.get())->role(), QAccessible::Window);
    QTest::qWait(20);
    QVERIFY(events.Announcements().empty());  // only a result that a handler writes is announced
  }

  // Named by its caption and its program's name as its menu entry gives it, since three windows are
  // captioned "Form1"; the caption itself stays.
  void everyWindowIsNamedByItsCaptionAndItsProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    ForEveryProgram([](const QString& program, const ScreenReaderFacts& facts) {
      QTest::newRow(qPrintable(program)) << program << facts.windowName;
    });
  }
  void everyWindowIsNamedByItsCaptionAndItsProgram() {
    QFETCH(QString, program);
    QFETCH(QString, name);
    auto form = Open(program);
    QCOMPARE(Accessible(form.get())->text(QAccessible::Name), name);
    QCOMPARE(Accessible(form.get())->text(QAccessible::Description), QString());  // no second time
    QCOMPARE(form->windowTitle(), form->Caption());
  }

  void everyWindowIsActiveWhenToldOfItsActivation_data() { program_forms::AddProgramRows(); }
  void everyWindowIsActiveWhenToldOfItsActivation() {
    QFETCH(QString, program);
    AccessibleEvents events;
    auto form = Open(program);
    bool told = false;
    // State changes of the window's controls are skipped; every one of the window itself must
    // already carry the active state.
    for (const auto& seen : events.Seen(QAccessible::StateChanged)) {
      if (seen.object != form.get() || seen.role != QAccessible::Window) continue;
      told = true;
      QVERIFY(seen.state.active);  // else a screen reader hears it deactivated first
    }
    // Without this the test would pass when no state change of the window was seen at all.
    QVERIFY(told);
  }

  // As a box opens, its text is named once; it is the label for its box, so that no screen reader takes it
  // for a loose text besides the box's description. In each window whose facts open a box.
  void aMessageBoxTextIsNamedOnceAndLabelsItsBox_data() {
    QTest::addColumn<QString>("program");
    ForEveryProgram([](const QString& program, const ScreenReaderFacts& facts) {
      if (facts.messageBox) QTest::newRow(qPrintable(program)) << program;
    });
  }
  void aMessageBoxTextIsNamedOnceAndLabelsItsBox() {
    QFETCH(QString, program);
    const auto& [open, text] = *screen_reader::ScreenReaderFactsOf(program)->messageBox;
    auto form = Open(program);
    AccessibleEvents events;
    app_shell::testing::ModalBoxes boxes;
    int textNamed = 0;
    bool labelsItsBox = false;
    boxes.whileOpen = [&] {
      for (const auto& seen : events.Seen(QAccessible::NameChanged))
        textNamed += seen.role == QAccessible::StaticText && seen.name == text;
      auto* box = QApplication::activeModalWidget();
      for (auto* label : box->findChildren<QLabel*>())
        if (Accessible(label)->text(QAccessible::Name) == text)
          labelsItsBox = Related(label, QAccessible::Labelled, box);
      QCOMPARE(Accessible(box)->text(QAccessible::Description), text);
    };
    open(*form);
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(textNamed, 1);
    QVERIFY(labelsItsBox);
  }

  void labelsDescribeTheirControls_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("control");
    ForEveryProgram([](const QString& program, const ScreenReaderFacts& facts) {
      for (const auto& [row, label, control] : facts.labels)
        QTest::newRow(qPrintable(program + QLatin1Char(' ') + row)) << program << label << control;
    });
  }
  void labelsDescribeTheirControls() {
    QFETCH(QString, program);
    QFETCH(QString, label);
    QFETCH(QString, control);
    auto form = Open(program);
    auto* labelWidget = form->findChild<QWidget*>(label);
    auto* controlWidget = form->findChild<QWidget*>(control);
    QVERIFY(Related(controlWidget, QAccessible::Label, labelWidget));
    QVERIFY(Related(labelWidget, QAccessible::Labelled, controlWidget));
    QCOMPARE(Accessible(labelWidget)->text(QAccessible::Name), labelWidget->property("Caption").toString());
  }

  // Each program's checks of its own, from its facts.
  void programsOwnChecks_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("check");
    ForEveryProgram([](const QString& program, const ScreenReaderFacts& facts) {
      for (int check = 0; check < int(facts.checks.size()); ++check)
        QTest::addRow("%s %s", qPrintable(program), facts.checks[check].name) << program << check;
    });
  }
  void programsOwnChecks() {
    QFETCH(QString, program);
    QFETCH(int, check);
    screen_reader::ScreenReaderFactsOf(program)->checks[check].run();
  }
};

// Supplies main() with an application object and runs the slots. The .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
