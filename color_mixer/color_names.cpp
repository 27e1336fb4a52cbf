#include "color_mixer/color_names.h"

#include <array>
#include <limits>

namespace color_mixer {

namespace {

struct NamedColor {
  std::string_view name;
  int red, green, blue;
};

// Common names a pupil knows, each at a colour that it names well.
constexpr std::array<NamedColor, 21> kNamedColors{{
    {"чёрный", 0, 0, 0},
    {"белый", 255, 255, 255},
    {"серый", 128, 128, 128},
    {"тёмно-серый", 64, 64, 64},
    {"светло-серый", 192, 192, 192},
    {"красный", 255, 0, 0},
    {"зелёный", 0, 255, 0},
    {"синий", 0, 0, 255},
    {"жёлтый", 255, 255, 0},
    {"голубой", 0, 255, 255},
    {"пурпурный", 255, 0, 255},
    {"оранжевый", 255, 128, 0},
    {"фиолетовый", 128, 0, 128},
    {"розовый", 255, 160, 192},
    {"малиновый", 208, 0, 96},
    {"коричневый", 128, 64, 0},
    {"бордовый", 128, 0, 0},
    {"тёмно-зелёный", 0, 128, 0},
    {"тёмно-синий", 0, 0, 128},
    {"оливковый", 128, 128, 0},
    {"бирюзовый", 0, 128, 128},
}};

}  // namespace

std::string_view NearestColorName(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::string_view nearest;
  int nearestDistance = std::numeric_limits<int>::max();
  for (const NamedColor& named : kNamedColors) {
    const int r = named.red - red, g = named.green - green, b = named.blue - blue;
    const int distance = 2 * r * r + 4 * g * g + 3 * b * b;
    if (distance < nearestDistance) {
      nearest = named.name;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace color_mixer
