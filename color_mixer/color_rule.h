#pragma once

// The colour rule of the mixer: a colour from three bar positions, and what each bar's change shows.
// Works on positions only; does not know the window.

#include <cstdint>
#include <string>

#include "app_shell/core/colors.h"

namespace color_mixer {

// The positions of RedBar, GreenBar and BlueBar.
struct BarPositions {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The colour part of a bar position: its low 8 bits.
std::uint8_t PartOf(int position);

// red + 256 × green + 65536 × blue of the parts of the three positions.
app_shell::TColor ColorOf(int red, int green, int blue);

// What a bar's change shows, in this order: its own part alone on its panel, its position on its label,
// then the mix of all three parts on Panel4, with the name of the colour it looks like.
struct PartChange {
  app_shell::TColor partColor;
  std::string caption;
  app_shell::TColor mixedColor;
  std::string mixedColorName;
};

PartChange RedBarChange(BarPositions bars);
PartChange GreenBarChange(BarPositions bars);
PartChange BlueBarChange(BarPositions bars);

}  // namespace color_mixer
