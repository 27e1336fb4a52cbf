/*
 * Turns a button press into one shape on the window's canvas and a description of it in words. The
 * handlers differ just in the Shape they hand to Paint, which finds the rectangle, sets pen and
 * brush, draws, then describes.
 */
#include "form1.h"

#include "shape_painter/shape_words.h"

namespace shape_painter {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm1Controls(QStringLiteral(":/shape_painter/form1.json")) {}

void TForm1::Button1Click(TObject*) { Paint(kEllipse); }

void TForm1::Button2Click(TObject*) { Paint(kSquare); }

void TForm1::Button3Click(TObject*) { Paint(kRectangle); }

void TForm1::Button4Click(TObject*) { Paint(kFrame); }

void TForm1::Paint(const Shape& shape) {
  const TRect rect = ShapeRect(shape, Width(), Height());
  app_shell::TCanvas& canvas = Canvas();
  if (shape.penColor) canvas.Pen().Color = *shape.penColor;
  canvas.Brush().Color = shape.brushColor;
  canvas.Brush().Style = shape.brushStyle;
  switch (shape.operation) {
    case Operation::Ellipse:
      canvas.Ellipse(rect);
      break;
    case Operation::FillRect:
      canvas.FillRect(rect);
      break;
    case Operation::FrameRect:
      canvas.FrameRect(rect);
      break;
  }
  // Comes after the pen is set: an ellipse has no pen colour of its own, so its outline is named
  // from the canvas.
  canvas.Describe(QString::fromStdString(ShapeWords(shape, rect, canvas.Pen().Color)));
}

}  // namespace shape_painter
