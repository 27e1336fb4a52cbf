#pragma once

#include "app_shell/controls/bit_btn.h"
#include "app_shell/controls/label.h"
#include "app_shell/controls/list_box.h"
#include "app_shell/forms/form.h"
#include "units_match/unit_matching.h"

namespace units_match {

using app_shell::TObject;

// The units test window: the unit list, the quantity list, the verdict label and the close button.
class TForm1 : public app_shell::TForm {
  Q_OBJECT

 public:
  TForm1();

  app_shell::TLabel* Label1 = nullptr;
  app_shell::TLabel* Label2 = nullptr;
  app_shell::TLabel* Label3 = nullptr;
  app_shell::TLabel* Label4 = nullptr;
  app_shell::TListBox* ListBox1 = nullptr;
  app_shell::TListBox* ListBox2 = nullptr;
  app_shell::TBitBtn* BitBtn1 = nullptr;

  Q_INVOKABLE void FormCreate(TObject* Sender);
  Q_INVOKABLE void ListBox1KeyPress(TObject* Sender, char16_t& Key);
  Q_INVOKABLE void ListBox2KeyPress(TObject* Sender, char16_t& Key);

  const UnitMatching& Matching() const { return Matching_; }

  void FindControls() override;

 private:
  void ShowChosenUnit();

  // The program's state, from start to end of the run.
  UnitMatching Matching_;
};

extern TForm1* Form1;

}  // namespace units_match
