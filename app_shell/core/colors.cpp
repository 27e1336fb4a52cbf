/*
 * Looks colour names up in a fixed table and puts colour parts into Russian words, keeping no
 * state between calls.
 */
#include "app_shell/core/colors.h"

#include <array>
#include <utility>

namespace app_shell {

std::optional<TColor> ColorFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, TColor>, 13> kNames{{
      {"clBtnFace", clBtnFace},
      {"clBtnText", clBtnText},
      {"clWindow", clWindow},
      {"clWindowText", clWindowText},
      {"clHighlight", clHighlight},
      {"clHighlightText", clHighlightText},
      {"clBlack", clBlack},
      {"clWhite", clWhite},
      {"clRed", clRed},
      {"clLime", clLime},
      {"clBlue", clBlue},
      {"clGreen", clGreen},
      {"clYellow", clYellow},
  }};
  // The whole name must match, case included: "clred" finds nothing and gives nullopt.
  for (const auto& [known, color] : kNames) {
    if (known == name) return color;
  }
  return std::nullopt;
}

std::string PartsInWords(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // to_string takes each byte as an int, so 82 becomes the digits "82", not a character.
  return "красный " + std::to_string(red) + ", зелёный " + std::to_string(green) + ", синий " +
         std::to_string(blue);
}

}  // namespace app_shell
