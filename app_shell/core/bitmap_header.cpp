#include "app_shell/core/bitmap_header.h"

#include <cstddef>
#include <cstdint>

namespace app_shell {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kOs2HeaderSize = 64;  // the information header's fields, then OS/2's own
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;

constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;
constexpr std::uint32_t kBitFields = 3;

// A little-endian unsigned number of `bytes` bytes; the caller has checked that they are there.
std::uint32_t Read(std::string_view file, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(file[at + i]);
  return value;
}

// The fields of either header kind, widened so that no sum or product of them overflows.
struct Header {
  std::uint32_t size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows stored top-down
  std::uint32_t planes = 0;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = kUncompressed;
  std::uint32_t codedSize = 0;
  std::uint32_t colorsUsed = 0;
};

Header ReadHeader(std::string_view file, std::uint32_t size) {
  Header header{.size = size};
  if (size == kCoreHeaderSize) {
    header.width = Read(file, 18, 2);
    header.height = Read(file, 20, 2);
    header.planes = Read(file, 22, 2);
    header.bitCount = Read(file, 24, 2);
  } else {
    header.width = static_cast<std::int32_t>(Read(file, 18, 4));
    header.height = static_cast<std::int32_t>(Read(file, 22, 4));
    header.planes = Read(file, 26, 2);
    header.bitCount = Read(file, 28, 2);
    header.compression = Read(file, 30, 4);
    header.codedSize = Read(file, 34, 4);
    header.colorsUsed = Read(file, 46, 4);
  }
  return header;
}

bool KnownBitCount(const Header& header) {
  switch (header.bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
      return true;
    case 16:
    case 32:
      return header.size != kCoreHeaderSize;
    default:
      return false;
  }
}

bool CompressionFits(const Header& header) {
  switch (header.compression) {
    case kUncompressed:
      return true;
    case kRunLength8:
      return header.bitCount == 8 && header.height > 0;
    case kRunLength4:
      return header.bitCount == 4 && header.height > 0;
    case kBitFields:
      return header.bitCount == 16 || header.bitCount == 32;
    default:
      return false;
  }
}

bool RunLengthCoded(const Header& header) {
  return header.compression == kRunLength8 || header.compression == kRunLength4;
}

// Where the headers, the colour masks and the palette end: the pixel data cannot start before.
std::uint64_t HeadersEnd(const Header& header) {
  std::uint64_t end = kFileHeaderSize + header.size;
  // The information and OS/2 headers are followed by the three masks; the later headers hold them.
  if (header.size < kV4HeaderSize && header.compression == kBitFields) end += 12;
  if (header.bitCount <= 8) {
    const std::uint64_t colors = header.colorsUsed != 0 ? header.colorsUsed : 1u << header.bitCount;
    end += colors * (header.size == kCoreHeaderSize ? 3 : 4);
  }
  return end;
}

// Each row is padded to four bytes.
std::uint64_t RowBytes(const Header& header) {
  return (static_cast<std::uint64_t>(header.width) * header.bitCount + 31) / 32 * 4;
}

std::uint64_t Rows(const Header& header) {
  return static_cast<std::uint64_t>(header.height < 0 ? -header.height : header.height);
}

// The faults that the headers show whatever follows them; the header and the data offset when there is none.
BitmapFault HeaderFault(std::string_view file, Header& header, std::uint64_t& dataOffset) {
  if (file.size() < kFileHeaderSize + 4) return BitmapFault::TooShort;
  if (file[0] != 'B' || file[1] != 'M') return BitmapFault::Signature;
  const std::uint32_t headerSize = Read(file, kFileHeaderSize, 4);
  if (headerSize != kCoreHeaderSize && headerSize != kInfoHeaderSize && headerSize != kOs2HeaderSize &&
      headerSize != kV4HeaderSize && headerSize != kV5HeaderSize) {
    return BitmapFault::HeaderSize;
  }
  if (file.size() < kFileHeaderSize + headerSize) return BitmapFault::HeaderSize;

  header = ReadHeader(file, headerSize);
  if (header.width <= 0) return BitmapFault::Width;
  if (header.height == 0 || header.height == INT32_MIN) return BitmapFault::Height;
  if (header.planes != 1) return BitmapFault::Planes;
  if (!KnownBitCount(header)) return BitmapFault::BitCount;
  if (!CompressionFits(header)) return BitmapFault::Compression;
  if (header.bitCount <= 8 && header.colorsUsed > 1u << header.bitCount) return BitmapFault::Colors;

  dataOffset = Read(file, 10, 4);
  return dataOffset < HeadersEnd(header) ? BitmapFault::DataOffset : BitmapFault::None;
}

}  // namespace

BitmapFault CheckBitmapHeader(std::string_view file) {
  Header header;
  std::uint64_t dataOffset = 0;
  if (const BitmapFault fault = HeaderFault(file, header, dataOffset); fault != BitmapFault::None)
    return fault;
  if (dataOffset > file.size()) return BitmapFault::DataOffset;
  const std::uint64_t dataBytes = file.size() - dataOffset;
  if (RunLengthCoded(header)) {
    return header.codedSize == 0 || header.codedSize > dataBytes ? BitmapFault::Truncated : BitmapFault::None;
  }
  // Divided, not multiplied: a header may claim more rows than any file could hold.
  return Rows(header) > dataBytes / RowBytes(header) ? BitmapFault::Truncated : BitmapFault::None;
}

std::optional<std::uint64_t> BitmapDataEnd(std::string_view start) {
  Header header;
  std::uint64_t dataOffset = 0;
  if (HeaderFault(start, header, dataOffset) != BitmapFault::None) return std::nullopt;
  if (RunLengthCoded(header)) return dataOffset + header.codedSize;
  // Below 2^31 rows of below 2^33 bytes, after an offset below 2^32: it fits in 64 bits.
  return dataOffset + Rows(header) * RowBytes(header);
}

}  // namespace app_shell
