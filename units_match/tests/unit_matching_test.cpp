// The units test's logic over sequences of key presses in the two lists: verdicts, the end message and
// the counters.

#include <QTest>

#include "app_shell/text/qt_text.h"
#include "units_match/unit_matching.h"

using namespace units_match;

namespace {

struct Run {
  QString verdicts;  // one a judged key: "+" right, "-" wrong
  QStringList endMessages;
};

int SelectedIndex(const QString& step) {
  return step.mid(1) == QLatin1String("-") ? -1 : step.mid(1).toInt();
}

// A key sequence, one step a word: "U2" Enter in the unit list with unit 2 selected, "u1" another
// character there with unit 1 selected, "Q0" a key in the quantity list with quantity 0 selected;
// "-" in place of the index: nothing selected.
Run Play(UnitMatching& matching, const QString& keys) {
  Run run;
  for (const QString& step : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const int index = SelectedIndex(step);
    if (step[0] == QLatin1Char('U')) {
      matching.ListBox1KeyPress(kEnter, index);
    } else if (step[0] == QLatin1Char('u')) {
      matching.ListBox1KeyPress(u'Ф', index);
    } else {
      const Judgement judgement = matching.ListBox2KeyPress(index);
      const QString verdict = app_shell::QtText(judgement.verdict);
      if (verdict == QStringLiteral("Верно!"))
        run.verdicts += QLatin1Char('+');
      else if (verdict == QStringLiteral("Ошибка!"))
        run.verdicts += QLatin1Char('-');
      else
        run.verdicts += QLatin1Char('?');
      if (judgement.endMessage) run.endMessages.append(QString::fromStdString(*judgement.endMessage));
    }
  }
  return run;
}

QString EndMessage(const char* score, int right) {
  return QStringLiteral("Тест окончен. Баллы: %1Правильных ответов: %2)")
      .arg(QLatin1String(score))
      .arg(right);
}

}  // namespace

class UnitMatchingTest : public QObject {
  Q_OBJECT

 private slots:
  // The unit list's items as the pupil reads them; the window's test takes them from the logic.
  void unitTexts() {
    QStringList units;
    for (std::string_view unit : kUnits) units.append(app_shell::QtText(unit));
    QCOMPARE(units, QStringList({"Ватт", "Ом", "Вольт", "Ампер"}));
  }

  void keySequences_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<QStringList>("endMessages");
    QTest::addColumn<int>("rightAnswers");
    QTest::addColumn<int>("answersGiven");

    QTest::newRow("four right") << "U2 Q0 U1 Q1 U3 Q2 U0 Q3"
                                << "++++" << QStringList{EndMessage("5", 4)} << 4 << 4;
    QTest::newRow("four wrong") << "U0 Q0 U0 Q1 U0 Q2 U1 Q3"
                                << "----" << QStringList{EndMessage("0", 0)} << 0 << 4;
    QTest::newRow("one right") << "U0 Q3 U0 Q0 U0 Q1 U0 Q2"
                               << "+---" << QStringList{EndMessage("1.25", 1)} << 1 << 4;
    QTest::newRow("two right, in any order") << "U1 Q0 U1 Q1 U3 Q2 U1 Q3"
                                             << "-++-" << QStringList{EndMessage("2.5", 2)} << 2 << 4;
    QTest::newRow("three right") << "U2 Q0 U1 Q1 U3 Q2 U1 Q3"
                                 << "+++-" << QStringList{EndMessage("3.75", 3)} << 3 << 4;
    QTest::newRow("one confirmed unit serves several answers") << "U2 Q0 Q0 Q1"
                                                               << "++-" << QStringList{} << 2 << 3;
    QTest::newRow("no unit confirmed before the first answer") << "Q3"
                                                               << "-" << QStringList{} << 0 << 1;
    QTest::newRow("Enter with no unit selected") << "U0 U- Q3"
                                                 << "-" << QStringList{} << 0 << 1;
    QTest::newRow("a unit selected but not confirmed") << "u0 Q3 U2 u3 Q2 Q0"
                                                       << "--+" << QStringList{} << 1 << 3;
    QTest::newRow("a blank answer is wrong and counts") << "U0 Q- U0 Q3 Q-"
                                                        << "-+-" << QStringList{} << 1 << 3;
    QTest::newRow("a blank answer ends the test") << "U1 Q1 Q1 Q1 Q-"
                                                  << "+++-" << QStringList{EndMessage("3.75", 3)} << 3 << 4;
    QTest::newRow("answers after the end are judged, not counted")
        << "U2 Q0 U1 Q1 U3 Q2 U0 Q0 Q3 Q- U2 Q0"
        << "+++-+-+" << QStringList{EndMessage("3.75", 3)} << 3 << 4;
    // 256 answers later the count would come round to the end again.
    QTest::newRow("the end message comes once however long it goes on")
        << QStringLiteral("U0 ") + QStringLiteral("Q3 ").repeated(300) << QString(300, QLatin1Char('+'))
        << QStringList{EndMessage("5", 4)} << 4 << 4;
  }
  void keySequences() {
    QFETCH(QString, keys);
    QFETCH(QString, verdicts);
    QFETCH(QStringList, endMessages);
    QFETCH(int, rightAnswers);
    QFETCH(int, answersGiven);
    UnitMatching matching;
    matching.FormCreate();
    const Run run = Play(matching, keys);
    QCOMPARE(run.verdicts, verdicts);
    QCOMPARE(run.endMessages, endMessages);
    QCOMPARE(int(matching.RightAnswers()), rightAnswers);
    QCOMPARE(int(matching.AnswersGiven()), answersGiven);
    QCOMPARE(int(matching.QuestionCount()), 4);
  }
};

QTEST_APPLESS_MAIN(UnitMatchingTest)
#include "unit_matching_test.moc"
