#pragma once

// The check of a Windows bitmap file's headers against the file itself, made before the file is decoded:
// plain C++, works on the file's bytes. Qt's reader takes a file that ends early for a good one and shows
// the missing rows blank; this check refuses such a file, and any header that no bitmap has.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace app_shell {

// What is wrong with a bitmap file, in the order the check looks.
enum class BitmapFault {
  None,
  TooShort,     // shorter than the file header and the size field of the information header
  Signature,    // does not begin with "BM"
  HeaderSize,   // not a core (12), information (40), OS/2 (64), version 4 (108) or version 5 (124) header,
                // or the file ends inside it
  Width,        // 0 or negative
  Height,       // 0, or the most negative number, which has no positive counterpart
  Planes,       // not 1
  BitCount,     // not 1, 4, 8, 16, 24 or 32 bits a pixel (the core header: not 1, 4, 8 or 24)
  Compression,  // unknown, not one that goes with the bit count, or run-length coded rows stored top-down
  Colors,       // a palette larger than the bit count can address
  DataOffset,   // the pixel data would start inside the headers, masks or palette, or past the file's end
  Truncated,    // the file ends before the pixel data the header implies: all rows when they are stored
                // whole; when run-length coded, the coded size that the header must state
};

BitmapFault CheckBitmapHeader(std::string_view file);

// The most bytes that come before a bitmap's pixel data, but for a gap: the file header (14), a version 5
// header (124) and a palette of 256 colours of 4 bytes (1024). The masks that follow an information header
// (12) go only with 16 and 32 bits a pixel, which have no palette.
inline constexpr std::size_t kBitmapHeadersMaxSize = 14 + 124 + 256 * 4;

// Where the pixel data ends as the headers at the start of a file tell: their data offset plus all the
// rows as they are stored, or plus the coded size that run-length coded rows state. None when the headers are
// not a bitmap's, whatever may follow them: `start` is the file's first kBitmapHeadersMaxSize bytes, or the
// whole file when it is shorter.
std::optional<std::uint64_t> BitmapDataEnd(std::string_view start);

}  // namespace app_shell
