#pragma once

#include "app_shell/controls/button.h"
#include "app_shell/forms/form.h"
#include "shape_painter/shape_geometry.h"

namespace shape_painter {

using app_shell::TObject;

// The painter window: four buttons on the right; each paints its shape on the client area, sized from
// the window's current outer size.
class TForm1 : public app_shell::TForm {
  Q_OBJECT

 public:
  TForm1();

  app_shell::TButton* Button1 = nullptr;
  app_shell::TButton* Button2 = nullptr;
  app_shell::TButton* Button3 = nullptr;
  app_shell::TButton* Button4 = nullptr;

  Q_INVOKABLE void Button1Click(TObject* Sender);
  Q_INVOKABLE void Button2Click(TObject* Sender);
  Q_INVOKABLE void Button3Click(TObject* Sender);
  Q_INVOKABLE void Button4Click(TObject* Sender);

  void FindControls() override;

 private:
  void Paint(const Shape& shape);
};

extern TForm1* Form1;

}  // namespace shape_painter
