/*
 * Writes numbers as plain decimal text. FloatToStr prints the value in scientific form, splits
 * that into digits and exponent, and lays the digits out again around a separator shared by the
 * whole process.
 */
#include "app_shell/core/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app_shell {

namespace {

std::string& StoredSeparator() {
  static std::string separator = ".";
  return separator;
}

constexpr int kSignificantDigits = 15;

}  // namespace

std::string IntToStr(long long n) { return std::to_string(n); }

const std::string& DecimalSeparator() { return StoredSeparator(); }

void SetDecimalSeparator(std::string separator) { StoredSeparator() = std::move(separator); }

std::string FloatToStr(double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";  // also -0

  // "%.14e" rounds to 15 significant digits: d.dddddddddddddde[+-]XX
  char buffer[64];
  // Rounding comes first, so a carry is already in the exponent: 0.9999999999999999 ends as "1".
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(x));
  const std::string scientific = buffer;
  const auto e = scientific.find('e');
  // Skips the point by position, as the C locale may print a comma there.
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = x < 0 ? "-" : "";
  if (exponent < 0) {
    // 0.00125 has digits "125" and exponent -3, hence two zeros after the separator.
    text += "0" + DecimalSeparator() + std::string(-exponent - 1, '0') + digits;
    return text;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  // 1200 has digits "12" and four integer places, so two zeros are added back.
  if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
  return text + digits.substr(0, integerDigits) + DecimalSeparator() + digits.substr(integerDigits);
}

}  // namespace app_shell
