// logic_quiz under random events: the score counts the keyed answers now selected; the panel reads
// "Panel1" until question 5 is answered, then a grade; each change of answer 5 puts the grade of the score
// on the panel and shows the end message, and nothing else opens a box or changes the panel. The texts are
// the quiz logic's.

#include <array>

#include "app_shell/text/qt_text.h"
#include "logic_quiz/form1.h"
#include "tests/random_events/random_run.h"

namespace random_events {

namespace {

class QuizRun : public FormRun<logic_quiz::TForm1> {
 public:
  QString Check(const Boxes& boxes) override {
    const std::array groups{form->RadioGroup1, form->RadioGroup2, form->RadioGroup3, form->RadioGroup4,
                            form->RadioGroup5};
    int keyed = 0;
    for (int question = 0; question < logic_quiz::kQuestionCount; ++question)
      keyed += groups[question]->ItemIndex() == logic_quiz::kAnswerKey[question] ? 1 : 0;
    if (form->QuizScore() != keyed)
      return QStringLiteral("QuizScore is %1 with %2 keyed answers selected")
          .arg(form->QuizScore())
          .arg(keyed);

    const QString panel = form->Panel1->Caption();
    const bool answer5Changed = form->RadioGroup5->ItemIndex() != answer5_;
    answer5_ = form->RadioGroup5->ItemIndex();
    if (answer5Changed) {
      if (panel != app_shell::QtText(*logic_quiz::GradeFor(static_cast<std::uint8_t>(keyed))))
        return QStringLiteral("answer 5 changed, the panel reads \"%1\"").arg(panel);
      if (boxes.size() != 1 || boxes[0].text != app_shell::QtText(logic_quiz::kEndMessage))
        return QStringLiteral("answer 5 changed and %1 boxes opened").arg(boxes.size());
    } else {
      if (panel != panel_)
        return QStringLiteral("the panel changed to \"%1\" with answer 5 as it was").arg(panel);
      if (!boxes.empty())
        return QStringLiteral("a box \"%1\" opened with answer 5 as it was").arg(boxes[0].text);
    }
    panel_ = panel;
    if (answer5_ == -1 && panel != QStringLiteral("Panel1"))
      return QStringLiteral("the panel reads \"%1\" before question 5 is answered").arg(panel);
    return {};
  }

 private:
  int answer5_ = -1;
  QString panel_ = QStringLiteral("Panel1");
};

}  // namespace

Program ProgramUnderTest() { return ProgramOf<QuizRun>("logic_quiz"); }

}  // namespace random_events
