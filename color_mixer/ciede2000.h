#pragma once

// How different two colours look: the CIEDE2000 colour difference (CIE 142:2001), in which 1 is about the
// smallest difference that an eye sees side by side. It corrects CIELAB's distance where the eye is more or
// less sensitive: in light and dark colours, in strong colours, and in the blues.

#include "color_mixer/cielab.h"

namespace color_mixer {

// ΔE00 with the reference viewing conditions (kL = kC = kH = 1); the same either way round.
double Ciede2000(const Lab& first, const Lab& second);

}  // namespace color_mixer
