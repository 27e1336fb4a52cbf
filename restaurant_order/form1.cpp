#include "form1.h"

#include "restaurant_order/menu_prices.h"

namespace restaurant_order {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm1Controls(QStringLiteral(":/restaurant_order/form1.json")) {}

void TForm1::FormCreate(TObject*) {
  RadioGroup1->setEnabled(false);
  RadioGroup2->setEnabled(false);
  RadioGroup3->setEnabled(false);
  Label2->SetCaption(QString());
}

// A greyed group keeps its selected dish; it counts again once the box is ticked.
void TForm1::CheckBox1Click(TObject*) { RadioGroup1->setEnabled(CheckBox1->Checked()); }

void TForm1::CheckBox2Click(TObject*) { RadioGroup2->setEnabled(CheckBox2->Checked()); }

void TForm1::CheckBox3Click(TObject*) { RadioGroup3->setEnabled(CheckBox3->Checked()); }

void TForm1::Button1Click(TObject*) {
  const OrderCalculation order = restaurant_order::Button1Click(
      {CheckBox1->Checked(), RadioGroup1->ItemIndex()}, {CheckBox2->Checked(), RadioGroup2->ItemIndex()},
      {CheckBox3->Checked(), RadioGroup3->ItemIndex()});
  Label2->SetCaption(QString::fromStdString(order.text));
}

}  // namespace restaurant_order
