#pragma once

// Windows bitmap files made byte by byte: for the tests of the header check and the fuzzer's seeds.

#include <cstdint>
#include <optional>
#include <string>

namespace app_shell::testing {

struct BitmapLayout {
  std::uint32_t headerSize =
      40;  // 12 (core), 40, 64 (OS/2), 108 or 124; any other number is written as given
  std::int32_t width = 4;
  std::int32_t height = 3;  // negative: rows stored top-down
  int planes = 1;
  int bitCount = 24;
  std::uint32_t compression = 0;
  // Palette entries, up to 8 bits a pixel: this many, or as many as the bit count addresses when 0 (the
  // palette written holds no more than that).
  std::uint32_t colorsUsed = 0;
  // The size of the coded rows the header states; when not given, that of the pixel data for run-length
  // coded rows, 0 otherwise.
  std::optional<std::uint32_t> codedSize = std::nullopt;
  // Where the pixel data starts; when not given, right after the headers, masks and palette.
  std::optional<std::uint32_t> dataOffset = std::nullopt;
};

// The file header, the layout's information header, its colour masks and palette, then `pixels`.
std::string BitmapFile(const BitmapLayout& layout, const std::string& pixels);

// The layout's uncompressed rows, each padded to four bytes, filled with a pattern.
std::string Rows(const BitmapLayout& layout);

// A bitmap file with all its uncompressed rows.
inline std::string CompleteBitmap(const BitmapLayout& layout) { return BitmapFile(layout, Rows(layout)); }

}  // namespace app_shell::testing
