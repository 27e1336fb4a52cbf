#pragma once

#include "restaurant_order/form1_controls.h"

namespace restaurant_order {

using app_shell::TObject;

// The order window: a check box over each course's dishes, the "Расчет" button and the result label.
class TForm1 : public TForm1Controls {
  Q_OBJECT

 public:
  TForm1();

  Q_INVOKABLE void FormCreate(TObject* Sender);
  Q_INVOKABLE void CheckBox1Click(TObject* Sender);
  Q_INVOKABLE void CheckBox2Click(TObject* Sender);
  Q_INVOKABLE void CheckBox3Click(TObject* Sender);
  Q_INVOKABLE void Button1Click(TObject* Sender);
};

extern TForm1* Form1;

}  // namespace restaurant_order
