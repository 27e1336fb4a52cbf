#include "shape_painter/shape_words.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace shape_painter {

namespace {

// The colours the shapes are painted with, and the pen's colour before any shape sets it.
std::string ColorWords(TColor color) {
  static constexpr std::array<std::pair<TColor, std::string_view>, 7> kNames{{
      {app_shell::clBlack, "чёрный"},
      {app_shell::clWhite, "белый"},
      {app_shell::clRed, "красный"},
      {app_shell::clLime, "ярко-зелёный"},
      {app_shell::clGreen, "зелёный"},
      {app_shell::clBlue, "синий"},
      {app_shell::clYellow, "жёлтый"},
  }};
  for (const auto& [known, name] : kNames)
    if (known == color) return std::string(name);
  return app_shell::PartsInWords(app_shell::RedOf(color), app_shell::GreenOf(color),
                                 app_shell::BlueOf(color));
}

}  // namespace

std::string ShapeWords(const Shape& shape, const TRect& rect, TColor penColor) {
  std::string words = std::string(shape.name) + ": ";
  switch (shape.operation) {
    case Operation::Ellipse:
      words += "цвет " + ColorWords(shape.brushColor) + ", контур " + ColorWords(penColor);
      break;
    case Operation::FillRect:
      words += "цвет " + ColorWords(shape.brushColor);
      break;
    case Operation::FrameRect:
      words += "контур " + ColorWords(shape.brushColor);
      break;
  }
  // The corners may come in either order; the size is the same.
  return words + ", ширина " + std::to_string(std::abs(rect.Right - rect.Left)) + ", высота " +
         std::to_string(std::abs(rect.Bottom - rect.Top));
}

}  // namespace shape_painter
