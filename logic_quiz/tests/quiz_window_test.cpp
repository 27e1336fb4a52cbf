// The quiz window built from its description, driven by real clicks and keys on the offscreen platform.

#include <QAccessible>
#include <QTest>

#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/queued_keys.h"
#include "app_shell/testing/window_test.h"
#include "app_shell/text/qt_text.h"
#include "logic_quiz/form1.h"

using app_shell::testing::Click;
using app_shell::testing::ModalBoxes;
using logic_quiz::TForm1;

namespace {

// The texts as the quiz logic gives them (its test holds the words).
QString Grade(int score) {
  return app_shell::QtText(*logic_quiz::GradeFor(static_cast<std::uint8_t>(score)));
}
const QString kEndMessage = app_shell::QtText(logic_quiz::kEndMessage);

}  // namespace

class QuizWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

  app_shell::TRadioGroup* Group(int question) const {
    app_shell::TRadioGroup* groups[] = {form->RadioGroup1, form->RadioGroup2, form->RadioGroup3,
                                        form->RadioGroup4, form->RadioGroup5};
    return groups[question - 1];
  }
  void Pick(int question, int item) { Click(Group(question)->Item(item)); }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() {
    form = app_shell::CreateLoadedForm<TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }

  void cleanup() { form.reset(); }

  void opensAsDescribed() {
    QCOMPARE(form->Caption(), QStringLiteral("Form1"));
    QCOMPARE(form->Label6->Caption(), QStringLiteral("Label1"));
    QCOMPARE(form->Label6->geometry().topLeft(), QPoint(104, 24));
    QCOMPARE(form->Panel1->Caption(), QStringLiteral("Panel1"));
    QCOMPARE(form->BitBtn1->text(), QStringLiteral("&Close"));
    QCOMPARE(form->RadioGroup4->Items(), QStringList({"Импликация", "Дизъюнкция", "ИНверсия", "Конъюнкция"}));
    for (int question = 1; question <= 5; ++question) QCOMPARE(Group(question)->ItemIndex(), -1);
    // One row of four: each item level with the others.
    QCOMPARE(form->RadioGroup1->Item(3)->y(), form->RadioGroup1->Item(0)->y());
    // Nothing answered: the first question's first answer has the focus, unselected.
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Item(0));
    QVERIFY(!form->RadioGroup1->Item(0)->isChecked());
  }

  void questionTextsAreNotClipped() {
    for (app_shell::TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5}) {
      const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                             Qt::TextWordWrap, label->Caption());
      QVERIFY2(needed.height() <= label->height(), qPrintable(label->objectName()));
    }
  }

  void allRightGradesExcellentBeforeTheMessage() {
    ModalBoxes boxes;
    QString panelWhileOpen;
    boxes.whileOpen = [&] { panelWhileOpen = form->Panel1->Caption(); };
    Pick(1, 0);
    Pick(2, 2);
    Pick(3, 1);
    Pick(4, 3);
    QVERIFY(boxes.Seen().empty());
    Pick(5, 2);
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(boxes.Seen()[0].text, kEndMessage);
    QCOMPARE(boxes.Seen()[0].title, QStringLiteral("logic_quiz_window_test"));
    QCOMPARE(panelWhileOpen, Grade(5));
    QCOMPARE(form->QuizScore(), 5);
    // The box closed, the window is as it was.
    QCOMPARE(form->RadioGroup5->ItemIndex(), 2);
    QCOMPARE(form->Panel1->Caption(), Grade(5));
  }

  void changingAnswersRegrades() {
    ModalBoxes boxes;
    Pick(2, 2);
    Pick(2, 0);
    Pick(2, 2);  // counted once
    Pick(5, 0);
    QCOMPARE(form->Panel1->Caption(), Grade(1));
    Pick(1, 0);
    Pick(3, 1);
    Pick(4, 3);
    QCOMPARE(form->Panel1->Caption(), Grade(1));  // only question 5 grades
    Pick(5, 2);
    QCOMPARE(form->Panel1->Caption(), Grade(5));
    Pick(5, 2);  // the selected item again: nothing
    QCOMPARE(boxes.Seen().size(), size_t(2));
    Pick(4, 0);
    Pick(5, 1);
    QCOMPARE(form->Panel1->Caption(), Grade(3));
    QCOMPARE(boxes.Seen().size(), size_t(3));
  }

  // The last answer picked by an arrow with Enters typed on, 40 ms apart, as the desktop brings them: those
  // that come once the end message is up leave it open; a fresh Enter closes it.
  void enterTypedOnLeavesTheEndMessageUp() {
    using namespace app_shell::testing;
    for (int question = 1; question < 5; ++question)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup5->Item(0));
    const QList<QueuedKey> keys = Strokes(
        {Qt::Key_Right, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return}, 1'000'000, 40);
    BoxUnderKeys boxes;
    boxes.whenOpen = [&] { QueueKeys(keys.mid(1)); };
    boxes.whenSettled = [&] { QueueKeys(Strokes({Qt::Key_Return}, keys.last().at + 300, 40)); };
    QueueKeys(keys.mid(0, 1));
    QTRY_VERIFY(AllKeysDelivered() && !boxes.texts.isEmpty() && !QApplication::activeModalWidget());
    QCOMPARE(form->RadioGroup5->ItemIndex(), 1);
    QCOMPARE(boxes.texts, QStringList{kEndMessage});
    QCOMPARE(boxes.settled, 1);
    QCOMPARE(boxes.leftOpen, 0);
  }

  void takenByKeysAloneFromTheStart() {
    ModalBoxes boxes;
    const auto key = [](Qt::Key pressed) { QTest::keyClick(QApplication::focusWidget(), pressed); };
    key(Qt::Key_Space);  // question 1: the focused first answer, right
    QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup2->Item(0));
    QCOMPARE(form->RadioGroup2->ItemIndex(), -1);  // the focus alone answers nothing
    key(Qt::Key_Right);
    key(Qt::Key_Right);  // question 2: the third answer
    key(Qt::Key_Tab);
    key(Qt::Key_Right);  // question 3: the second
    key(Qt::Key_Tab);
    key(Qt::Key_Left);  // question 4: back round to the last
    QCOMPARE(form->QuizScore(), 4);
    QVERIFY(boxes.Seen().empty());
    key(Qt::Key_Tab);
    key(Qt::Key_Right);  // question 5: the second, wrong, graded at once
    QCOMPARE(form->Panel1->Caption(), Grade(4));
    // Once the end message has closed, the desktop activates the window again, and the focus is back on
    // the answer.
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup5->Item(1));
    key(Qt::Key_Right);  // the third, right
    QCOMPARE(form->Panel1->Caption(), Grade(5));
    QCOMPARE(boxes.Seen().size(), size_t(2));
    QCOMPARE(boxes.Seen()[1].text, kEndMessage);
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup5->Item(2));
    // Answered groups are reached at their answers, the panel is passed over.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Item(0));
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup5->Item(2));
  }

  void takenByAccessibleActions() {
    ModalBoxes boxes;
    const int key[] = {0, 2, 1, 3, 2};
    for (int question = 1; question <= 5; ++question) {
      QAccessibleInterface* item =
          QAccessible::queryAccessibleInterface(Group(question)->Item(key[question - 1]));
      QCOMPARE(item->role(), QAccessible::RadioButton);
      item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      // Done once the caller has its answer, as a click would do it.
      QTRY_COMPARE(Group(question)->ItemIndex(), key[question - 1]);
    }
    QTRY_COMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(boxes.Seen()[0].text, kEndMessage);
    QCOMPARE(form->Panel1->Caption(), Grade(5));
    // The selected item again, by either action: nothing.
    QAccessibleInterface* selected = QAccessible::queryAccessibleInterface(form->RadioGroup5->Item(2));
    selected->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    selected->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTest::qWait(50);
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QVERIFY(form->RadioGroup5->Item(2)->isChecked());
  }

  void escapeClosesNothingAndEnterOnTheCloseButtonCloses() {
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QTest::keyClick(form->BitBtn1, Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
    QTest::keyClick(form->BitBtn1, Qt::Key_Return);
    QVERIFY(!form->isVisible());
  }
};

QTEST_MAIN(QuizWindowTest)
#include "quiz_window_test.moc"
