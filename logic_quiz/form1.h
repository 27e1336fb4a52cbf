#pragma once

#include "logic_quiz/form1_controls.h"
#include "logic_quiz/quiz_scoring.h"

namespace logic_quiz {

using app_shell::TObject;

// The quiz window: five questions, their answer groups, the grade panel and the close button.
class TForm1 : public TForm1Controls {
  Q_OBJECT

 public:
  TForm1();

  Q_INVOKABLE void RadioGroup1Click(TObject* Sender);
  Q_INVOKABLE void RadioGroup2Click(TObject* Sender);
  Q_INVOKABLE void RadioGroup3Click(TObject* Sender);
  Q_INVOKABLE void RadioGroup4Click(TObject* Sender);
  Q_INVOKABLE void RadioGroup5Click(TObject* Sender);

  std::uint8_t QuizScore() const { return Quiz.QuizScore(); }

 private:
  // The program's state, from start to end of the run.
  QuizScoring Quiz;
};

extern TForm1* Form1;

}  // namespace logic_quiz
