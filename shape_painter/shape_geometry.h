#pragma once

// The four shapes of the painter: each one's rectangle, worked out from the window's outer size, its
// colours and its drawing operation. Does not draw and does not know the window.

#include <optional>

#include "app_shell/core/colors.h"
#include "app_shell/core/graphics.h"

namespace shape_painter {

using app_shell::TColor;
using app_shell::TRect;

// To the nearest integer, an exact half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
int Round(double value);

enum class Operation { Ellipse, FillRect, FrameRect };

struct Shape {
  const char* name;                // as a screen reader names the shape painted
  int d;                           // BaseY = Round(H / d)
  int a;                           // Left = Round(BaseY - BaseX / a)
  int b;                           // Top = Round(BaseY - BaseX / b)
  std::optional<TColor> penColor;  // none: the pen is left as the last shape set it
  TColor brushColor;
  app_shell::TBrushStyle brushStyle;
  Operation operation;
};

inline constexpr Shape kEllipse{
    "Эллипс", 2, 2, 2, std::nullopt, app_shell::clYellow, app_shell::bsSolid, Operation::Ellipse};
inline constexpr Shape kSquare{
    "Квадрат", 2, 2, 2, app_shell::clGreen, app_shell::clLime, app_shell::bsSolid, Operation::FillRect};
inline constexpr Shape kRectangle{
    "Прямоугольник", 2, 6, 3, app_shell::clBlue, app_shell::clBlue, app_shell::bsSolid, Operation::FillRect};
inline constexpr Shape kFrame{
    "Рамка", 1, 3, 2, app_shell::clRed, app_shell::clRed, app_shell::bsSolid, Operation::FrameRect};

// From the window's outer width and height, frame and caption bar included.
int BaseX(int outerWidth);
int BaseY(const Shape& shape, int outerHeight);
// Right and Bottom are both BaseX; the corners come out in whatever order the sizes give.
TRect ShapeRect(const Shape& shape, int outerWidth, int outerHeight);

}  // namespace shape_painter
