#pragma once

#include "shape_painter/form1_controls.h"
#include "shape_painter/shape_geometry.h"

namespace shape_painter {

using app_shell::TObject;

// The painter window: four buttons on the right; each paints its shape on the client area, sized from
// the window's current outer size.
class TForm1 : public TForm1Controls {
  Q_OBJECT

 public:
  TForm1();

  Q_INVOKABLE void Button1Click(TObject* Sender);
  Q_INVOKABLE void Button2Click(TObject* Sender);
  Q_INVOKABLE void Button3Click(TObject* Sender);
  Q_INVOKABLE void Button4Click(TObject* Sender);

 private:
  void Paint(const Shape& shape);
};

extern TForm1* Form1;

}  // namespace shape_painter
