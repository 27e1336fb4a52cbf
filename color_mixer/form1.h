#pragma once

#include "color_mixer/color_rule.h"
#include "color_mixer/form1_controls.h"

namespace color_mixer {

using app_shell::TObject;

// The mixer window: a bar, a part panel and a value label for each of red, green and blue, the panel of
// the mixed colour and the close button. The bar positions are the program's whole state.
class TForm1 : public TForm1Controls {
  Q_OBJECT

 public:
  TForm1();

  Q_INVOKABLE void RedBarChange(TObject* Sender);
  Q_INVOKABLE void GreenBarChange(TObject* Sender);
  Q_INVOKABLE void BlueBarChange(TObject* Sender);

 private:
  BarPositions Positions() const;
  void ShowChange(const PartChange& change, app_shell::TPanel* partPanel, app_shell::TLabel* partLabel);
};

extern TForm1* Form1;

}  // namespace color_mixer
