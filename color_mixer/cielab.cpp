#include "color_mixer/cielab.h"

#include <cmath>

namespace color_mixer {

namespace {

// A part's light, 0 to 1: sRGB stores it companded, with a short straight start near black.
double LinearLight(std::uint8_t part) {
  const double stored = part / 255.0;
  return stored <= 0.04045 ? stored / 12.92 : std::pow((stored + 0.055) / 1.055, 2.4);
}

// CIELAB's cube root of a share of the white, with its straight start for the darkest shares.
double Compressed(double share) {
  constexpr double kDelta = 6.0 / 29.0;
  return share > kDelta * kDelta * kDelta ? std::cbrt(share) : share / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

}  // namespace

Lab LabOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const double r = LinearLight(red), g = LinearLight(green), b = LinearLight(blue);
  // CIE XYZ from the sRGB primaries; each row sums to the D65 white's X, Y or Z, so a grey has a = b = 0.
  const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
  constexpr double kWhiteX = 0.95047, kWhiteZ = 1.08883;  // D65's; its Y is 1
  const double fx = Compressed(x / kWhiteX), fy = Compressed(y), fz = Compressed(z / kWhiteZ);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace color_mixer
