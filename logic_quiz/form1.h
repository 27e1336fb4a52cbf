#pragma once

#include "app_shell/controls/bit_btn.h"
#include "app_shell/controls/label.h"
#include "app_shell/controls/panel.h"
#include "app_shell/controls/radio_group.h"
#include "app_shell/forms/form.h"
#include "logic_quiz/quiz_scoring.h"

namespace logic_quiz {

using app_shell::TObject;

// The quiz window: five questions, their answer groups, the grade panel and the close button.
class TForm1 : public app_shell::TForm {
  Q_OBJECT

 public:
  TForm1();

  app_shell::TLabel* Label1 = nullptr;
  app_shell::TLabel* Label2 = nullptr;
  app_shell::TLabel* Label3 = nullptr;
  app_shell::TLabel* Label4 = nullptr;
  app_shell::TLabel* Label5 = nullptr;
  app_shell::TLabel* Label6 = nullptr;
  app_shell::TRadioGroup* RadioGroup1 = nullptr;
  app_shell::TRadioGroup* RadioGroup2 = nullptr;
  app_shell::TRadioGroup* RadioGroup3 = nullptr;
  app_shell::TRadioGroup* RadioGroup4 = nullptr;
  app_shell::TRadioGroup* RadioGroup5 = nullptr;
  app_shell::TPanel* Panel1 = nullptr;
  app_shell::TBitBtn* BitBtn1 = nullptr;

  Q_INVOKABLE void RadioGroup1Click(TObject* Sender);
  Q_INVOKABLE void RadioGroup2Click(TObject* Sender);
  Q_INVOKABLE void RadioGroup3Click(TObject* Sender);
  Q_INVOKABLE void RadioGroup4Click(TObject* Sender);
  Q_INVOKABLE void RadioGroup5Click(TObject* Sender);

  std::uint8_t QuizScore() const { return Quiz.QuizScore(); }

  void FindControls() override;

 private:
  // The program's state, from start to end of the run.
  QuizScoring Quiz;
};

extern TForm1* Form1;

}  // namespace logic_quiz
