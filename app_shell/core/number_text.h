#pragma once

// Number-to-text conversions of the desktop class library: plain C++, usable from program logic.
// Does not read the locale itself: the shell sets the decimal separator once at start-up.

#include <string>

namespace app_shell {

// The decimal digits of n, with a leading "-" when n is negative.
std::string IntToStr(long long n);

// x rounded to 15 significant digits in plain decimal notation, trailing zeros dropped,
// no separator for a whole number; the separator is DecimalSeparator().
std::string FloatToStr(double x);

// The separator FloatToStr writes; "." until the shell reads the user's locale.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

}  // namespace app_shell
