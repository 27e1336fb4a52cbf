// The quiz's scoring over sequences of answers: the count is that of the questions now answered
// rightly, and question 5 grades.

#include <QPoint>
#include <QTest>

#include "app_shell/text/qt_text.h"
#include "logic_quiz/quiz_scoring.h"

using namespace logic_quiz;

namespace {

// One answer: question 1..5 (x) and the item index picked (y).
using Answers = QList<QPoint>;

}  // namespace

class QuizScoringTest : public QObject {
  Q_OBJECT

 private slots:
  void answerSequences_data() {
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("score");
    QTest::addColumn<QStringList>("grades");  // one per answer to question 5; "" for no grade
    QTest::newRow("all right in order")
        << Answers{{1, 0}, {2, 2}, {3, 1}, {4, 3}, {5, 2}} << 5 << QStringList{"Отлично"};
    QTest::newRow("all wrong") << Answers{{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}} << 0
                               << QStringList{"Плохо"};
    QTest::newRow("three right") << Answers{{1, 0}, {2, 2}, {3, 1}, {4, 0}, {5, 0}} << 3
                                 << QStringList{"Удовлетворительно"};
    QTest::newRow("four right") << Answers{{1, 0}, {2, 2}, {3, 1}, {4, 0}, {5, 2}} << 4
                                << QStringList{"Хорошо"};
    QTest::newRow("re-picking a right answer counts it once")
        << Answers{{1, 0}, {2, 2}, {2, 0}, {2, 2}, {3, 1}, {4, 3}, {5, 2}} << 5 << QStringList{"Отлично"};
    QTest::newRow("a right answer replaced by a wrong one")
        << Answers{{1, 0}, {2, 2}, {3, 1}, {4, 3}, {4, 0}, {5, 2}} << 4 << QStringList{"Хорошо"};
    QTest::newRow("question 1 last keeps the other answers")
        << Answers{{2, 2}, {3, 1}, {4, 3}, {5, 2}, {1, 0}} << 5 << QStringList{"Хорошо"};
    QTest::newRow("question 5 first, then again")
        << Answers{{5, 2}, {1, 0}, {2, 2}, {3, 1}, {4, 3}, {5, 1}, {5, 2}} << 5
        << QStringList{"Плохо", "Хорошо", "Отлично"};
  }
  void answerSequences() {
    QFETCH(Answers, answers);
    QFETCH(int, score);
    QFETCH(QStringList, grades);
    QuizScoring quiz;
    QStringList given;
    for (const QPoint& answer : answers) {
      switch (answer.x()) {
        case 1:
          quiz.RadioGroup1Click(answer.y());
          break;
        case 2:
          quiz.RadioGroup2Click(answer.y());
          break;
        case 3:
          quiz.RadioGroup3Click(answer.y());
          break;
        case 4:
          quiz.RadioGroup4Click(answer.y());
          break;
        case 5: {
          const Grading grading = quiz.RadioGroup5Click(answer.y());
          QCOMPARE(grading.message, kEndMessage);
          given.append(grading.grade ? app_shell::QtText(*grading.grade) : QString());
          break;
        }
      }
    }
    QCOMPARE(int(quiz.QuizScore()), score);
    QCOMPARE(given, grades);
  }

  void gradeTable_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("grade");
    QTest::newRow("0") << 0 << "Плохо";
    QTest::newRow("2") << 2 << "Плохо";
    QTest::newRow("3") << 3 << "Удовлетворительно";
    QTest::newRow("4") << 4 << "Хорошо";
    QTest::newRow("5") << 5 << "Отлично";
    QTest::newRow("6: none") << 6 << "";
    QTest::newRow("255: none") << 255 << "";
  }
  void gradeTable() {
    QFETCH(int, score);
    QFETCH(QString, grade);
    const auto given = GradeFor(static_cast<std::uint8_t>(score));
    QCOMPARE(given ? app_shell::QtText(*given) : QString(), grade);
  }
};

QTEST_APPLESS_MAIN(QuizScoringTest)
#include "quiz_scoring_test.moc"
