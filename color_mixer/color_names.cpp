#include "color_mixer/color_names.h"

#include <array>
#include <limits>

#include "color_mixer/ciede2000.h"

namespace color_mixer {

namespace {

struct NamedColor {
  std::string_view name;
  std::uint8_t red, green, blue;
};

// Common names a pupil knows, each at the CSS named colour (CSS took them from X11) that is named beside it:
// the colour of the same name, or where that one is another colour than the Russian name says:
// - the greys at X11 gray25, CSS gray and silver, about evenly spaced in lightness between black and white;
// - зелёный at X11 green, the full green (CSS calls it lime; CSS green is half as bright);
// - розовый at hotpink, CSS pink being pale (светло-розовый);
// - коричневый at saddlebrown, CSS brown being a dark red;
// - фиолетовый at darkviolet, CSS violet being a pale lilac;
// - малиновый at deeppink, the purplish red of raspberries; CSS crimson is a red and is named so;
// - тёмно-бирюзовый at teal, the dark of turquoise.
constexpr std::array<NamedColor, 25> kNamedColors{{
    {"чёрный", 0, 0, 0},                // black
    {"тёмно-серый", 64, 64, 64},        // X11 gray25
    {"серый", 128, 128, 128},           // gray
    {"светло-серый", 192, 192, 192},    // silver
    {"белый", 255, 255, 255},           // white
    {"красный", 255, 0, 0},             // red
    {"бордовый", 128, 0, 0},            // maroon
    {"малиновый", 255, 20, 147},        // deeppink
    {"розовый", 255, 105, 180},         // hotpink
    {"светло-розовый", 255, 192, 203},  // pink
    {"оранжевый", 255, 165, 0},         // orange
    {"коричневый", 139, 69, 19},        // saddlebrown
    {"жёлтый", 255, 255, 0},            // yellow
    {"светло-жёлтый", 255, 255, 224},   // lightyellow
    {"оливковый", 128, 128, 0},         // olive
    {"зелёный", 0, 255, 0},             // X11 green
    {"тёмно-зелёный", 0, 100, 0},       // darkgreen
    {"бирюзовый", 64, 224, 208},        // turquoise
    {"тёмно-бирюзовый", 0, 128, 128},   // teal
    {"голубой", 0, 255, 255},           // cyan
    {"светло-голубой", 135, 206, 250},  // lightskyblue
    {"синий", 0, 0, 255},               // blue
    {"тёмно-синий", 0, 0, 139},         // darkblue
    {"фиолетовый", 148, 0, 211},        // darkviolet
    {"пурпурный", 255, 0, 255},         // magenta
}};

}  // namespace

std::string_view NearestColorName(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // The table's colours in CIELAB, worked out once.
  static const std::array<Lab, kNamedColors.size()> namedLabs = [] {
    std::array<Lab, kNamedColors.size()> labs;
    for (std::size_t i = 0; i < kNamedColors.size(); ++i)
      labs[i] = LabOf(kNamedColors[i].red, kNamedColors[i].green, kNamedColors[i].blue);
    return labs;
  }();
  const Lab mixed = LabOf(red, green, blue);
  std::string_view nearest;
  double nearestDifference = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < kNamedColors.size(); ++i) {
    const double difference = Ciede2000(mixed, namedLabs[i]);
    if (difference < nearestDifference) {
      nearest = kNamedColors[i].name;
      nearestDifference = difference;
    }
  }
  return nearest;
}

}  // namespace color_mixer
