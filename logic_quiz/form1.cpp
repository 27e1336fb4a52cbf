#include "form1.h"

#include "app_shell/dialogs/message_box.h"

namespace logic_quiz {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(QStringLiteral(":/logic_quiz/form1.json")) {}

void TForm1::FindControls() {
  Label1 = Control<app_shell::TLabel>("Label1");
  Label2 = Control<app_shell::TLabel>("Label2");
  Label3 = Control<app_shell::TLabel>("Label3");
  Label4 = Control<app_shell::TLabel>("Label4");
  Label5 = Control<app_shell::TLabel>("Label5");
  Label6 = Control<app_shell::TLabel>("Label6");
  RadioGroup1 = Control<app_shell::TRadioGroup>("RadioGroup1");
  RadioGroup2 = Control<app_shell::TRadioGroup>("RadioGroup2");
  RadioGroup3 = Control<app_shell::TRadioGroup>("RadioGroup3");
  RadioGroup4 = Control<app_shell::TRadioGroup>("RadioGroup4");
  RadioGroup5 = Control<app_shell::TRadioGroup>("RadioGroup5");
  Panel1 = Control<app_shell::TPanel>("Panel1");
  BitBtn1 = Control<app_shell::TBitBtn>("BitBtn1");
}

void TForm1::RadioGroup1Click(TObject*) { Quiz.RadioGroup1Click(RadioGroup1->ItemIndex()); }

void TForm1::RadioGroup2Click(TObject*) { Quiz.RadioGroup2Click(RadioGroup2->ItemIndex()); }

void TForm1::RadioGroup3Click(TObject*) { Quiz.RadioGroup3Click(RadioGroup3->ItemIndex()); }

void TForm1::RadioGroup4Click(TObject*) { Quiz.RadioGroup4Click(RadioGroup4->ItemIndex()); }

void TForm1::RadioGroup5Click(TObject*) {
  const Grading grading = Quiz.RadioGroup5Click(RadioGroup5->ItemIndex());
  // The grade is on the panel before the message box opens, so it shows behind the box.
  if (grading.grade) Panel1->SetCaption(QString::fromUtf8(grading.grade->data(), grading.grade->size()));
  app_shell::ShowMessage(QString::fromUtf8(grading.message.data(), grading.message.size()));
}

}  // namespace logic_quiz
