#pragma once

#include "season_pictures/form1_controls.h"

namespace season_pictures {

using app_shell::TObject;

// The picture viewer: the group of the four seasons and the image box that shows the season's picture.
class TForm1 : public TForm1Controls {
  Q_OBJECT

 public:
  TForm1();

  Q_INVOKABLE void RadioGroup1Click(TObject* Sender);
};

extern TForm1* Form1;

}  // namespace season_pictures
