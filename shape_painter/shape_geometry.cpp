#include "shape_geometry.h"

#include <cmath>

namespace shape_painter {

// The programs never change the floating-point rounding mode, so nearbyint rounds half to even.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

int BaseX(int outerWidth) { return Round(outerWidth / 2.0); }

int BaseY(const Shape& shape, int outerHeight) { return Round(static_cast<double>(outerHeight) / shape.d); }

TRect ShapeRect(const Shape& shape, int outerWidth, int outerHeight) {
  const int baseX = BaseX(outerWidth);
  const int baseY = BaseY(shape, outerHeight);
  const int left = Round(baseY - static_cast<double>(baseX) / shape.a);
  const int top = Round(baseY - static_cast<double>(baseX) / shape.b);
  return {left, top, baseX, baseX};
}

}  // namespace shape_painter
