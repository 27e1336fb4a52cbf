/*
 * Builds bitmap files from a layout, malformed ones included, since most fields are written as
 * given and not corrected. BitmapFile makes a zeroed header, fills it in by offset, then appends
 * masks, palette and pixels in that order; the data offset and file size are set late because they
 * depend on what was appended. Rows supplies matching uncompressed pixel data.
 */
#include "app_shell/tests/bitmap_files.h"

#include <algorithm>
#include <cstdlib>

namespace app_shell::testing {

namespace {

// Lowest byte first, as bitmap files store numbers: 2835 (0x0B13) in four bytes becomes 13 0B 00
// 00. The string must already reach at + size.
void Put(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

void Append(std::string& bytes, std::uint32_t value, int size) {
  bytes.resize(bytes.size() + size);
  Put(bytes, bytes.size() - size, value, size);
}

constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kSrgb = 0x73524742;  // "sRGB"

// Red, green, blue and alpha masks of the bit count.
struct Masks {
  std::uint32_t red, green, blue, alpha;
};
Masks MasksFor(int bitCount) {
  if (bitCount == 16) return {0xF800, 0x07E0, 0x001F, 0};  // 5-6-5
  return {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
}

bool RunLengthCoded(const BitmapLayout& layout) { return layout.compression == 1 || layout.compression == 2; }

}  // namespace

std::string BitmapFile(const BitmapLayout& layout, const std::string& pixels) {
  const bool core = layout.headerSize == 12;
  // A header claimed larger than any there is gets the room of the largest.
  std::string bytes(14 + std::clamp<std::uint32_t>(layout.headerSize, 4, 124), '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put(bytes, 14, layout.headerSize, 4);
  // The core header has two bytes for each dimension, so higher bits are lost: a height of -3 is
  // stored as FD FF. Sizes under 40 other than 12 match neither branch and get only their size
  // field.
  if (core) {
    Put(bytes, 18, static_cast<std::uint32_t>(layout.width), 2);
    Put(bytes, 20, static_cast<std::uint32_t>(layout.height), 2);
    Put(bytes, 22, static_cast<std::uint32_t>(layout.planes), 2);
    Put(bytes, 24, static_cast<std::uint32_t>(layout.bitCount), 2);
  } else if (layout.headerSize >= 40) {
    Put(bytes, 18, static_cast<std::uint32_t>(layout.width), 4);
    Put(bytes, 22, static_cast<std::uint32_t>(layout.height), 4);
    Put(bytes, 26, static_cast<std::uint32_t>(layout.planes), 2);
    Put(bytes, 28, static_cast<std::uint32_t>(layout.bitCount), 2);
    Put(bytes, 30, layout.compression, 4);
    Put(bytes, 34, layout.codedSize.value_or(RunLengthCoded(layout) ? pixels.size() : 0), 4);
    Put(bytes, 38, 2835, 4);  // 72 pixels an inch, across and down
    Put(bytes, 42, 2835, 4);
    Put(bytes, 46, layout.colorsUsed, 4);
  }
  const Masks masks = MasksFor(layout.bitCount);
  // These longer headers hold the masks inside themselves, while after 40 or 64 bytes the masks
  // follow the header, as appended below.
  if (layout.headerSize >= 108) {
    const bool bitFields = layout.compression == kBitFields;
    Put(bytes, 54, bitFields ? masks.red : 0, 4);
    Put(bytes, 58, bitFields ? masks.green : 0, 4);
    Put(bytes, 62, bitFields ? masks.blue : 0, 4);
    Put(bytes, 66, bitFields ? masks.alpha : 0, 4);
    Put(bytes, 70, kSrgb, 4);
  }
  if (layout.headerSize == 124) Put(bytes, 122, 4, 4);  // rendering intent: pictures
  if ((layout.headerSize == 40 || layout.headerSize == 64) && layout.compression == kBitFields) {
    Append(bytes, masks.red, 4);
    Append(bytes, masks.green, 4);
    Append(bytes, masks.blue, 4);
  }
  if (layout.bitCount >= 1 && layout.bitCount <= 8) {
    // No more entries than the bits address, however many the header claims.
    const std::uint32_t addressed = 1u << layout.bitCount;
    const std::uint32_t colors = layout.colorsUsed != 0 ? std::min(layout.colorsUsed, addressed) : addressed;
    for (std::uint32_t i = 0; i < colors; ++i) {
      // Blue, green, red (and a zero byte but in the core header): a ramp from dark to light.
      const std::uint32_t level = colors > 1 ? i * 255 / (colors - 1) : 0;
      // With two colours the levels are 0 and 255, giving the bytes 00 FF 00 and FF 00 7F.
      Append(bytes, level | (255 - level) << 8 | (level / 2) << 16, core ? 3 : 4);
    }
  }
  const std::uint32_t dataOffset = layout.dataOffset.value_or(static_cast<std::uint32_t>(bytes.size()));
  // An offset beyond the palette leaves a gap of zeros. A smaller one is only stated: the pixels
  // still follow the palette.
  if (dataOffset > bytes.size()) bytes.resize(dataOffset, '\0');
  Put(bytes, 10, dataOffset, 4);
  bytes += pixels;
  Put(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  return bytes;
}

std::string Rows(const BitmapLayout& layout) {
  if (layout.width <= 0 || layout.bitCount <= 0) return {};
  // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
  // 16 bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
  // Widened before abs(), since the lowest 32-bit height has no positive counterpart in 32 bits.
  const std::size_t rows = static_cast<std::size_t>(std::abs(static_cast<long long>(layout.height)));
  std::string pixels(rowBytes * rows, '\0');
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<char>(i * 37 + 11);
  return pixels;
}

}  // namespace app_shell::testing
