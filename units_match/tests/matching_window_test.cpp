// The units test window built from its description, driven by real keys and clicks on the offscreen
// platform. Keys go to whichever control has the input focus, as a user's would.

#include <QTest>

#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/queued_keys.h"
#include "app_shell/testing/window_test.h"
#include "app_shell/text/qt_text.h"
#include "units_match/form1.h"

using app_shell::TListBox;
using app_shell::testing::ModalBoxes;
using units_match::TForm1;

namespace {

QStringList Texts(const auto& items) {
  QStringList texts;
  for (std::string_view item : items) texts.append(app_shell::QtText(item));
  return texts;
}

// The verdicts as the matching logic words them (its test holds the words).
const QString kRight = app_shell::QtText(units_match::kRightVerdict);
const QString kWrong = app_shell::QtText(units_match::kWrongVerdict);

void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// Selects the item with the keyboard: to the first item, then down.
void SelectByKeys(int index) {
  Key(Qt::Key_Home);
  for (int i = 0; i < index; ++i) Key(Qt::Key_Down);
}

void ClickItem(TListBox* list, int index) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->item(index)).center());
}

// The separator that FloatToStr is expected to write under the locale of this run (see CMakeLists.txt).
QString Separator() { return qEnvironmentVariable("EXPECTED_SEPARATOR", QStringLiteral(".")); }

}  // namespace

class MatchingWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

  // One pass: a unit chosen and confirmed with Enter, then a quantity chosen and judged with Enter.
  void Answer(int unit, int quantity) {
    QCOMPARE(QApplication::focusWidget(), form->ListBox1);
    SelectByKeys(unit);
    Key(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->ListBox2);
    SelectByKeys(quantity);
    Key(Qt::Key_Return);
  }

  void VerifyVerdictFits() {
    app_shell::TLabel* label = form->Label4;
    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->Caption()),
             qPrintable(label->Caption()));
    QVERIFY(label->height() >= label->fontMetrics().height());
  }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() {
    form = app_shell::CreateLoadedForm<TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }

  void cleanup() { form.reset(); }

  void opensAsDescribed() {
    QCOMPARE(form->Caption(), QStringLiteral("Form1"));
    QCOMPARE(form->ListBox1->Items(), Texts(units_match::kUnits));
    QCOMPARE(form->ListBox2->Items(), Texts(units_match::kQuantities));
    QCOMPARE(form->ListBox1->ItemIndex(), -1);
    QCOMPARE(form->ListBox2->ItemIndex(), -1);
    QCOMPARE(form->Label1->Caption(), QStringLiteral("Физическая величина"));
    QCOMPARE(form->Label2->Caption(), QStringLiteral("Название величины"));
    QCOMPARE(form->Label3->Caption(), QStringLiteral("Label3"));
    QCOMPARE(form->Label4->Caption(), QStringLiteral("Label4"));
    QCOMPARE(form->Label4->geometry().topLeft(), QPoint(504, 128));
    QCOMPARE(form->BitBtn1->text(), QStringLiteral("&Close"));
    QCOMPARE(int(form->Matching().QuestionCount()), 4);  // FormCreate ran
    QCOMPARE(QApplication::focusWidget(), form->ListBox1);
  }

  void listTitlesAreNotClipped() {
    for (app_shell::TLabel* label : {form->Label1, form->Label2}) {
      const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                             Qt::TextWordWrap, label->Caption());
      QVERIFY2(needed.height() <= label->height(), qPrintable(label->objectName()));
    }
  }

  void tabWalksTheControlsWithoutJudging() {
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->ListBox2);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
    Key(Qt::Key_Backtab);
    Key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->ListBox1);
    QCOMPARE(form->Label4->Caption(), QStringLiteral("Label4"));
    QCOMPARE(int(form->Matching().AnswersGiven()), 0);
  }

  void onePassByKeyboard() {
    ModalBoxes boxes;
    Answer(2, 0);  // "Вольт", "Напряжение"
    QCOMPARE(form->Label4->Caption(), kRight);
    QCOMPARE(form->ListBox2->ItemIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), form->ListBox1);
    QCOMPARE(form->ListBox1->ItemIndex(), 2);  // the unit list keeps its selection
    // Enter confirms the unit shown again; the cleared list starts again at its first item.
    Key(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->ListBox2);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QCOMPARE(form->ListBox2->ItemIndex(), 1);
    Key(Qt::Key_Return);
    QCOMPARE(form->Label4->Caption(), kWrong);
    QCOMPARE(int(form->Matching().RightAnswers()), 1);
    QVERIFY(boxes.Seen().empty());
  }

  void wholeTestEndsWithTheScore_data() {
    QTest::addColumn<QList<QPoint>>("answers");  // (unit, quantity)
    QTest::addColumn<int>("right");
    QTest::newRow("all right") << QList<QPoint>{{2, 0}, {1, 1}, {3, 2}, {0, 3}} << 4;
    QTest::newRow("three right") << QList<QPoint>{{2, 0}, {1, 1}, {3, 2}, {1, 3}} << 3;
    QTest::newRow("one right") << QList<QPoint>{{0, 0}, {1, 1}, {0, 2}, {3, 3}} << 1;
  }
  void wholeTestEndsWithTheScore() {
    QFETCH(QList<QPoint>, answers);
    QFETCH(int, right);
    ModalBoxes boxes;
    QString verdictWhileOpen;
    int quantityWhileOpen = -2;
    boxes.whileOpen = [&] {
      verdictWhileOpen = form->Label4->Caption();
      quantityWhileOpen = form->ListBox2->ItemIndex();
    };
    for (const QPoint& answer : answers) {
      QVERIFY(boxes.Seen().empty());
      Answer(answer.x(), answer.y());
    }
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(boxes.Seen()[0].text, QString::fromStdString(units_match::EndMessageFor(right, 4)));
    // A score with a fraction shows the locale's separator.
    if (right % 4 != 0)
      QVERIFY2(boxes.Seen()[0].text.contains(Separator()), qPrintable(boxes.Seen()[0].text));
    QCOMPARE(boxes.Seen()[0].title, QStringLiteral("units_match_window_test"));
    // The handler waited on the box: the verdict was up and the quantity still selected.
    QCOMPARE(verdictWhileOpen, form->Label4->Caption());
    QCOMPARE(quantityWhileOpen, answers.last().y());
    QCOMPARE(form->ListBox2->ItemIndex(), -1);
    QCOMPARE(form->focusWidget(), form->ListBox1);
    // Offscreen has no window manager to hand the activation back to the window when the box closes.
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    QCOMPARE(QApplication::focusWidget(), form->ListBox1);

    // A fifth answer is judged, but the test has ended.
    Answer(3, 2);
    QCOMPARE(form->Label4->Caption(), kRight);
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(int(form->Matching().RightAnswers()), right);
  }

  // Nine Enters 40 ms apart, as the desktop brings them: the eighth ends the test, the ninth comes once its
  // end message is up, and leaves it open; a fresh Enter closes it.
  void enterTypedOnLeavesTheScoreUp() {
    using namespace app_shell::testing;
    const QList<QueuedKey> keys = Strokes(QList<Qt::Key>(9, Qt::Key_Return), 1'000'000, 40);
    const qsizetype untilTheEighthPress = 15;
    BoxUnderKeys boxes;
    boxes.whenOpen = [&] { QueueKeys(keys.mid(untilTheEighthPress)); };
    boxes.whenSettled = [&] { QueueKeys(Strokes({Qt::Key_Return}, keys.last().at + 300, 40)); };
    QueueKeys(keys.mid(0, untilTheEighthPress));
    QTRY_VERIFY(AllKeysDelivered() && !boxes.texts.isEmpty() && !QApplication::activeModalWidget());
    QCOMPARE(int(form->Matching().AnswersGiven()), 4);
    QCOMPARE(
        boxes.texts,
        QStringList{QString::fromStdString(units_match::EndMessageFor(form->Matching().RightAnswers(), 4))});
    QCOMPARE(boxes.settled, 1);
    QCOMPARE(boxes.leftOpen, 0);
  }

  void letterInTheUnitListMovesTheFocusWithoutRecording() {
    Answer(0, 3);  // "Ватт", "Мощность"
    QCOMPARE(form->Label4->Caption(), kRight);
    Key(Qt::Key_Down);  // "Ом", not confirmed
    app_shell::testing::TypeCharacter(QApplication::focusWidget(), QChar(u'А'));
    QCOMPARE(QApplication::focusWidget(), form->ListBox2);
    QCOMPARE(form->ListBox1->ItemIndex(), 3);  // the list's own search still went on: "Ампер"
    QCOMPARE(int(form->Matching().ChosenUnit()), 0);
    Key(Qt::Key_End);  // "Мощность" again
    Key(Qt::Key_Return);
    QCOMPARE(form->Label4->Caption(), kRight);
    QCOMPARE(int(form->Matching().RightAnswers()), 2);
  }

  void mouseClicksSelectButJudgeNothing() {
    ClickItem(form->ListBox1, 1);  // "Ом"
    QCOMPARE(form->ListBox1->ItemIndex(), 1);
    Key(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->ListBox2);
    ClickItem(form->ListBox2, 1);  // "Сопротивление"
    QCOMPARE(form->ListBox2->ItemIndex(), 1);
    QCOMPARE(form->Label4->Caption(), QStringLiteral("Label4"));
    QCOMPARE(int(form->Matching().AnswersGiven()), 0);
    Key(Qt::Key_Return);
    QCOMPARE(form->Label4->Caption(), kRight);
  }

  void blankAnswerIsWrongAndTheVerdictIsNeverClipped() {
    Key(Qt::Key_Return);  // no unit selected
    Key(Qt::Key_Return);  // no quantity selected
    QCOMPARE(form->Label4->Caption(), kWrong);
    QCOMPARE(int(form->Matching().AnswersGiven()), 1);
    VerifyVerdictFits();
    QVERIFY(form->Label4->width() > 32);  // wider than its box in the description
    Answer(1, 1);
    QCOMPARE(form->Label4->Caption(), kRight);
    VerifyVerdictFits();
    QCOMPARE(form->Label3->Caption(), QStringLiteral("Label3"));
  }
};

QTEST_MAIN(MatchingWindowTest)
#include "matching_window_test.moc"
