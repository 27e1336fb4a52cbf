#pragma once

// Colour values of the desktop class library: red in the low byte, then green, then blue.
// System colours carry the high bit and are resolved by the desktop's palette, not here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app_shell {

enum class TColor : std::uint32_t {};

constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor{static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                static_cast<std::uint32_t>(blue) << 16};
}

constexpr bool IsSystemColor(TColor color) { return (static_cast<std::uint32_t>(color) & 0x80000000u) != 0; }
constexpr std::uint8_t RedOf(TColor color) { return static_cast<std::uint32_t>(color) & 0xFF; }
constexpr std::uint8_t GreenOf(TColor color) { return static_cast<std::uint32_t>(color) >> 8 & 0xFF; }
constexpr std::uint8_t BlueOf(TColor color) { return static_cast<std::uint32_t>(color) >> 16 & 0xFF; }

// System colours, resolved from the desktop's palette.
inline constexpr TColor clBtnFace{0x8000000Fu};
inline constexpr TColor clBtnText{0x80000012u};
inline constexpr TColor clWindow{0x80000005u};
inline constexpr TColor clWindowText{0x80000008u};
inline constexpr TColor clHighlight{0x8000000Du};
inline constexpr TColor clHighlightText{0x8000000Eu};

// Named colours, exact.
inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clLime = RGB(0, 255, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clYellow = RGB(255, 255, 0);

// The parts of a colour as a screen reader tells them: "красный 255, зелёный 82, синий 212".
std::string PartsInWords(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The colour of a name such as "clBtnFace" or "clRed"; nothing for an unknown name.
std::optional<TColor> ColorFromName(std::string_view name);

}  // namespace app_shell
