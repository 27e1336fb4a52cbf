#include "color_rule.h"

#include "app_shell/core/number_text.h"
#include "color_mixer/color_names.h"

namespace color_mixer {

namespace {

PartChange Change(int position, app_shell::TColor partColor, BarPositions bars) {
  const app_shell::TColor mixed = ColorOf(bars.red, bars.green, bars.blue);
  const std::string_view name =
      NearestColorName(app_shell::RedOf(mixed), app_shell::GreenOf(mixed), app_shell::BlueOf(mixed));
  return {partColor, app_shell::IntToStr(position), mixed, std::string(name)};
}

}  // namespace

std::uint8_t PartOf(int position) { return static_cast<std::uint8_t>(position & 0xFF); }

app_shell::TColor ColorOf(int red, int green, int blue) {
  return app_shell::RGB(PartOf(red), PartOf(green), PartOf(blue));
}

PartChange RedBarChange(BarPositions bars) { return Change(bars.red, ColorOf(bars.red, 0, 0), bars); }

PartChange GreenBarChange(BarPositions bars) { return Change(bars.green, ColorOf(0, bars.green, 0), bars); }

PartChange BlueBarChange(BarPositions bars) { return Change(bars.blue, ColorOf(0, 0, bars.blue), bars); }

}  // namespace color_mixer
