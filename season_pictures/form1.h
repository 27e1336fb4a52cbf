#pragma once

#include "app_shell/controls/image.h"
#include "app_shell/controls/radio_group.h"
#include "app_shell/forms/form.h"

namespace season_pictures {

using app_shell::TObject;

// The picture viewer: the group of the four seasons and the image box that shows the season's picture.
class TForm1 : public app_shell::TForm {
  Q_OBJECT

 public:
  TForm1();

  app_shell::TImage* Image1 = nullptr;
  app_shell::TRadioGroup* RadioGroup1 = nullptr;

  Q_INVOKABLE void RadioGroup1Click(TObject* Sender);

  void FindControls() override;
};

extern TForm1* Form1;

}  // namespace season_pictures
