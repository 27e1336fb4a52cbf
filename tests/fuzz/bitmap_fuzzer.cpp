// libFuzzer target: a picture file's bytes through our bitmap header check and on to Qt's reader, as
// TPicture::LoadFromFile hands them on. Debian's Qt is not instrumented, so the fuzzer is guided by our
// check alone; the reader still runs under AddressSanitizer's allocator for every file the check passes.

#include <QByteArray>
#include <QImage>
#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app_shell/core/bitmap_header.h"
#include "app_shell/graphics/bitmap_decoder.h"

namespace {

std::uint32_t Read(std::string_view file, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(file[at + i]);
  return value;
}

// The size in pixels that a header the check passed claims, read here a second time on its own.
QSize ClaimedSize(std::string_view file) {
  if (Read(file, 14, 4) == 12)
    return QSize(static_cast<int>(Read(file, 18, 2)), static_cast<int>(Read(file, 20, 2)));
  const auto height = static_cast<std::int32_t>(Read(file, 22, 4));
  return QSize(static_cast<std::int32_t>(Read(file, 18, 4)), height < 0 ? -height : height);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt's reader says so each time it refuses a claimed size above the allocation limit.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.warning=false"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const QByteArray file = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(size));
  const bool passed = app_shell::CheckBitmapHeader(bytes) == app_shell::BitmapFault::None;
  const QImage image = app_shell::DecodeBitmap(file);
  // A refused file never reaches the reader; what the reader makes of a passed one has the header's size.
  if (!passed && !image.isNull()) std::abort();
  if (!image.isNull() && image.size() != ClaimedSize(bytes)) std::abort();
  // A picture file is read only as far as its headers say its pixel data ends: a passed file ends no sooner.
  const auto end = app_shell::BitmapDataEnd(bytes.substr(0, app_shell::kBitmapHeadersMaxSize));
  if (passed && (!end || *end > size)) std::abort();
  return 0;
}
