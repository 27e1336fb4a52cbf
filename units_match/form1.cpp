#include "form1.h"

#include "app_shell/dialogs/message_box.h"
#include "app_shell/text/qt_text.h"

namespace units_match {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm1Controls(QStringLiteral(":/units_match/form1.json")) {}

void TForm1::FormCreate(TObject*) {
  Matching_.FormCreate();
  ShowChosenUnit();
}

void TForm1::ListBox1KeyPress(TObject*, char16_t& Key) {
  Matching_.ListBox1KeyPress(Key, ListBox1->ItemIndex());
  ShowChosenUnit();
  SetActiveControl(ListBox2);
}

void TForm1::ListBox2KeyPress(TObject*, char16_t&) {
  const Judgement judgement = Matching_.ListBox2KeyPress(ListBox2->ItemIndex());
  // The verdict is on the label before the end message opens, so it shows behind the box.
  Label4->SetCaption(app_shell::QtText(judgement.verdict));
  if (judgement.endMessage) app_shell::ShowMessage(*judgement.endMessage);
  ListBox2->SetItemIndex(-1);
  SetActiveControl(ListBox1);
}

void TForm1::ShowChosenUnit() {
  // The quantity list's description, which a screen reader speaks as the focus comes to it.
  ListBox2->setAccessibleDescription(QString::fromStdString(Matching_.ChosenUnitText()));
}

}  // namespace units_match
