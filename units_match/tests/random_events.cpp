// units_match under random events: the verdict label reads "Label4" until the first answer, then the matching
// logic's verdict; each answer counts once, up to four; the logic's end message comes with the fourth answer,
// once, with the score of the right answers; "Label3" never changes.

#include "app_shell/text/qt_text.h"
#include "tests/random_events/random_run.h"
#include "units_match/form1.h"

namespace random_events {

namespace {

const QString kRight = app_shell::QtText(units_match::kRightVerdict);
const QString kWrong = app_shell::QtText(units_match::kWrongVerdict);

class MatchingRun : public FormRun<units_match::TForm1> {
 public:
  QString Check(const Boxes& boxes) override {
    const units_match::UnitMatching& matching = form->Matching();
    const int answers = matching.AnswersGiven();
    const int right = matching.RightAnswers();
    if (matching.QuestionCount() != 4)
      return QStringLiteral("QuestionCount is %1").arg(matching.QuestionCount());
    if (answers < answers_ || answers > answers_ + 1 || right < right_ || right - right_ > answers - answers_)
      return QStringLiteral("the counters went from %1 right of %2 to %3 of %4")
          .arg(right_)
          .arg(answers_)
          .arg(right)
          .arg(answers);
    if (answers > 4) return QStringLiteral("%1 answers counted").arg(answers);
    const int chosen = matching.ChosenUnit();
    if (chosen > 3 && chosen != units_match::kNoUnit) return QStringLiteral("ChosenUnit is %1").arg(chosen);
    if (matching.ExpectedUnit() > 3) return QStringLiteral("ExpectedUnit is %1").arg(matching.ExpectedUnit());

    const QString verdict = form->Label4->Caption();
    if (verdict != QStringLiteral("Label4") && verdict != kRight && verdict != kWrong)
      return QStringLiteral("the verdict label reads \"%1\"").arg(verdict);
    if ((verdict == QStringLiteral("Label4")) != (answers == 0))
      return QStringLiteral("the verdict label reads \"%1\" after %2 answers").arg(verdict).arg(answers);
    if (answers > answers_ && (verdict == kRight) != (right > right_))
      return QStringLiteral("the verdict \"%1\" counted %2 right").arg(verdict).arg(right - right_);
    if (form->Label3->Caption() != QStringLiteral("Label3"))
      return QStringLiteral("Label3 reads \"%1\"").arg(form->Label3->Caption());

    const bool ended = answers == 4 && answers_ == 3;
    answers_ = answers;
    right_ = right;
    if (!ended) return boxes.empty() ? QString() : QStringLiteral("a box \"%1\" opened").arg(boxes[0].text);
    const QString message = QString::fromStdString(units_match::EndMessageFor(right, 4));
    if (boxes.size() != 1 || boxes[0].text != message)
      return QStringLiteral("the fourth answer opened %1 boxes, the first \"%2\"")
          .arg(boxes.size())
          .arg(boxes.empty() ? QString() : boxes[0].text);
    return {};
  }

 private:
  int answers_ = 0;
  int right_ = 0;
};

}  // namespace

Program ProgramUnderTest() { return ProgramOf<MatchingRun>("units_match"); }

}  // namespace random_events
