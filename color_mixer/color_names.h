#pragma once

// What a mixed colour is called: the nearest of a few common colour names, in Russian, as a pupil names a
// colour. The parts themselves say exactly what it is; the name says what it looks like.

#include <cstdint>
#include <string_view>

namespace color_mixer {

// The name of the table's colour that looks least different from these parts (by CIEDE2000); a tie goes
// to the colour earlier in the table.
std::string_view NearestColorName(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace color_mixer
