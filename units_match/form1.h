#pragma once

#include "units_match/form1_controls.h"
#include "units_match/unit_matching.h"

namespace units_match {

using app_shell::TObject;

// The units test window: the unit list, the quantity list, the verdict label and the close button.
class TForm1 : public TForm1Controls {
  Q_OBJECT

 public:
  TForm1();

  Q_INVOKABLE void FormCreate(TObject* Sender);
  Q_INVOKABLE void ListBox1KeyPress(TObject* Sender, char16_t& Key);
  Q_INVOKABLE void ListBox2KeyPress(TObject* Sender, char16_t& Key);

  const UnitMatching& Matching() const { return Matching_; }

 private:
  void ShowChosenUnit();

  // The program's state, from start to end of the run.
  UnitMatching Matching_;
};

extern TForm1* Form1;

}  // namespace units_match
