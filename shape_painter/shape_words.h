#pragma once

// What a press painted, in words, for a pupil who cannot see the window: the shape, its colours and its
// size. Does not draw and does not know the window.

#include <string>

#include "shape_painter/shape_geometry.h"

namespace shape_painter {

// "Эллипс: цвет жёлтый, контур чёрный, ширина 456, высота 456"; penColor is the pen the shape is drawn
// with, which outlines only the ellipse.
std::string ShapeWords(const Shape& shape, const TRect& rect, TColor penColor);

}  // namespace shape_painter
