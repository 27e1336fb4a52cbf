#pragma once

#include "app_shell/controls/button.h"
#include "app_shell/controls/check_box.h"
#include "app_shell/controls/label.h"
#include "app_shell/controls/radio_group.h"
#include "app_shell/forms/form.h"

namespace restaurant_order {

using app_shell::TObject;

// The order window: a check box over each course's dishes, the "Расчет" button and the result label.
class TForm1 : public app_shell::TForm {
  Q_OBJECT

 public:
  TForm1();

  app_shell::TLabel* Label1 = nullptr;
  app_shell::TLabel* Label2 = nullptr;
  app_shell::TRadioGroup* RadioGroup1 = nullptr;
  app_shell::TRadioGroup* RadioGroup2 = nullptr;
  app_shell::TRadioGroup* RadioGroup3 = nullptr;
  app_shell::TCheckBox* CheckBox1 = nullptr;
  app_shell::TCheckBox* CheckBox2 = nullptr;
  app_shell::TCheckBox* CheckBox3 = nullptr;
  app_shell::TButton* Button1 = nullptr;

  Q_INVOKABLE void FormCreate(TObject* Sender);
  Q_INVOKABLE void CheckBox1Click(TObject* Sender);
  Q_INVOKABLE void CheckBox2Click(TObject* Sender);
  Q_INVOKABLE void CheckBox3Click(TObject* Sender);
  Q_INVOKABLE void Button1Click(TObject* Sender);

  void FindControls() override;
};

extern TForm1* Form1;

}  // namespace restaurant_order
