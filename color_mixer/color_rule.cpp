#include "color_rule.h"

#include "app_shell/core/number_text.h"

namespace color_mixer {

namespace {

PartChange Change(int position, app_shell::TColor partColor, BarPositions bars) {
  return {partColor, app_shell::IntToStr(position), ColorOf(bars.red, bars.green, bars.blue)};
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
