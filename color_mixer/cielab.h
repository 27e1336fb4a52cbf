#pragma once

// Where a screen colour lies in CIELAB, the space in which equal distances look about equally different:
// lightness from 0 (black) to 100 (white), a from green (negative) to red, b from blue (negative) to yellow.

#include <cstdint>

namespace color_mixer {

struct Lab {
  double lightness = 0;
  double a = 0;
  double b = 0;
};

// The CIELAB colour of sRGB parts, seen under daylight (the D65 white that sRGB is defined for).
Lab LabOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace color_mixer
