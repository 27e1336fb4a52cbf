#pragma once

#include "app_shell/controls/bit_btn.h"
#include "app_shell/controls/label.h"
#include "app_shell/controls/panel.h"
#include "app_shell/controls/scroll_bar.h"
#include "app_shell/forms/form.h"
#include "color_mixer/color_rule.h"

namespace color_mixer {

using app_shell::TObject;

// The mixer window: a bar, a part panel and a value label for each of red, green and blue, the panel of
// the mixed colour and the close button. The bar positions are the program's whole state.
class TForm1 : public app_shell::TForm {
  Q_OBJECT

 public:
  TForm1();

  app_shell::TLabel* RedLabel = nullptr;
  app_shell::TLabel* GreenLabel = nullptr;
  app_shell::TLabel* BlueLabel = nullptr;
  app_shell::TPanel* RedPanel = nullptr;
  app_shell::TPanel* GreenPanel = nullptr;
  app_shell::TPanel* BluePanel = nullptr;
  app_shell::TScrollBar* RedBar = nullptr;
  app_shell::TScrollBar* GreenBar = nullptr;
  app_shell::TScrollBar* BlueBar = nullptr;
  app_shell::TPanel* Panel4 = nullptr;
  app_shell::TBitBtn* BitBtn1 = nullptr;

  Q_INVOKABLE void RedBarChange(TObject* Sender);
  Q_INVOKABLE void GreenBarChange(TObject* Sender);
  Q_INVOKABLE void BlueBarChange(TObject* Sender);

  void FindControls() override;

 private:
  BarPositions Positions() const;
  void ShowChange(const PartChange& change, app_shell::TPanel* partPanel, app_shell::TLabel* partLabel);
};

extern TForm1* Form1;

}  // namespace color_mixer
