#include "bitmap_rows.h"

#include <cstddef>
#include <cstdint>

namespace app_shell {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Compressions whose rows are stored whole, each padded to four bytes.
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// A little-endian unsigned number of `bytes` bytes; the caller has checked that they are there.
std::uint32_t Read(std::string_view file, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(file[at + i]);
  return value;
}

}  // namespace

bool BitmapRowsMissing(std::string_view file) {
  if (file.size() < kFileHeaderSize + 4) return false;
  const std::uint32_t headerSize = Read(file, kFileHeaderSize, 4);
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = kUncompressed;
  if (headerSize == kCoreHeaderSize && file.size() >= kFileHeaderSize + kCoreHeaderSize) {
    width = Read(file, 18, 2);
    height = Read(file, 20, 2);
    bitCount = Read(file, 24, 2);
  } else if (headerSize >= kInfoHeaderSize && file.size() >= kFileHeaderSize + 20) {
    width = static_cast<std::int32_t>(Read(file, 18, 4));
    height = static_cast<std::int32_t>(Read(file, 22, 4));  // negative: rows stored top-down
    bitCount = Read(file, 28, 2);
    compression = Read(file, 30, 4);
  } else {
    return false;
  }
  if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields)
    return false;
  if (width <= 0 || bitCount == 0) return false;

  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
  const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  const std::uint64_t rowsStart = Read(file, 10, 4);
  if (rowsStart >= file.size()) return rows > 0;
  // Divided, not multiplied: a header may claim more rows than any file could hold.
  return rows > (file.size() - rowsStart) / rowBytes;
}

}  // namespace app_shell
