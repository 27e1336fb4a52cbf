#include "form1.h"

#include "app_shell/dialogs/message_box.h"
#include "app_shell/text/qt_text.h"

namespace logic_quiz {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm1Controls(QStringLiteral(":/logic_quiz/form1.json")) {}

void TForm1::RadioGroup1Click(TObject*) { Quiz.RadioGroup1Click(RadioGroup1->ItemIndex()); }

void TForm1::RadioGroup2Click(TObject*) { Quiz.RadioGroup2Click(RadioGroup2->ItemIndex()); }

void TForm1::RadioGroup3Click(TObject*) { Quiz.RadioGroup3Click(RadioGroup3->ItemIndex()); }

void TForm1::RadioGroup4Click(TObject*) { Quiz.RadioGroup4Click(RadioGroup4->ItemIndex()); }

void TForm1::RadioGroup5Click(TObject*) {
  const Grading grading = Quiz.RadioGroup5Click(RadioGroup5->ItemIndex());
  // The grade is on the panel before the message box opens, so it shows behind the box.
  if (grading.grade) Panel1->SetCaption(app_shell::QtText(*grading.grade));
  app_shell::ShowMessage(app_shell::QtText(grading.message));
}

}  // namespace logic_quiz
