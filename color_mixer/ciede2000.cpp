#include "color_mixer/ciede2000.h"

#include <cmath>
#include <numbers>

namespace color_mixer {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// How strong a chroma is against 25, near which the formula's corrections turn: sqrt(C^7 / (C^7 + 25^7)).
double ChromaWeight(double chroma) {
  const double power = std::pow(chroma, 7);
  return std::sqrt(power / (power + std::pow(25.0, 7)));
}

// A colour as chroma and hue, its a first stretched: near the greys CIELAB's hues are not what the eye sees.
struct Polar {
  double lightness, chroma, hue;  // hue in degrees, 0 to 360
};

Polar PolarOf(const Lab& lab, double aStretch) {
  const double a = lab.a * aStretch;
  const double hue = (a == 0 && lab.b == 0) ? 0 : std::atan2(lab.b, a) / kDegree;
  return {lab.lightness, std::hypot(a, lab.b), hue < 0 ? hue + 360 : hue};
}

// The mean of two hues, the shorter way round the circle; for a grey, whose hue means nothing, their sum.
double MeanHue(const Polar& first, const Polar& second) {
  const double sum = first.hue + second.hue;
  if (first.chroma * second.chroma == 0) return sum;
  if (std::abs(first.hue - second.hue) <= 180) return sum / 2;
  return sum < 360 ? (sum + 360) / 2 : (sum - 360) / 2;
}

// The second hue less the first, the shorter way round; none when either is a grey.
double HueStep(const Polar& first, const Polar& second) {
  if (first.chroma * second.chroma == 0) return 0;
  const double step = second.hue - first.hue;
  return step > 180 ? step - 360 : step < -180 ? step + 360 : step;
}

}  // namespace

double Ciede2000(const Lab& first, const Lab& second) {
  const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
  const double aStretch = 1 + (1 - ChromaWeight(meanChroma)) / 2;
  const Polar one = PolarOf(first, aStretch), two = PolarOf(second, aStretch);

  const double lightnessDifference = two.lightness - one.lightness;
  const double chromaDifference = two.chroma - one.chroma;
  const double hueDifference =
      2 * std::sqrt(one.chroma * two.chroma) * std::sin(HueStep(one, two) / 2 * kDegree);

  const double offMidGrey = (one.lightness + two.lightness) / 2 - 50;  // the mean lightness, from 50
  const double chroma = (one.chroma + two.chroma) / 2;
  const double hue = MeanHue(one, two);
  const double hueShape = 1 - 0.17 * std::cos((hue - 30) * kDegree) + 0.24 * std::cos(2 * hue * kDegree) +
                          0.32 * std::cos((3 * hue + 6) * kDegree) -
                          0.20 * std::cos((4 * hue - 63) * kDegree);

  // How much each difference counts where the pair lies.
  const double lightnessScale = 1 + 0.015 * offMidGrey * offMidGrey / std::sqrt(20 + offMidGrey * offMidGrey);
  const double chromaScale = 1 + 0.045 * chroma;
  const double hueScale = 1 + 0.015 * chroma * hueShape;
  // In the blues, around hue 275, chroma and hue differences are not independent: the rotation term.
  const double rotationAngle = 60 * std::exp(-std::pow((hue - 275) / 25, 2));
  const double rotation = -std::sin(rotationAngle * kDegree) * 2 * ChromaWeight(chroma);

  const double l = lightnessDifference / lightnessScale;
  const double c = chromaDifference / chromaScale;
  const double h = hueDifference / hueScale;
  return std::sqrt(l * l + c * c + h * h + rotation * c * h);
}

}  // namespace color_mixer
