/*
 * Decodes bitmap bytes in memory, letting Qt's reader see them only after the header check has
 * found no fault.
 */
#include "app_shell/graphics/bitmap_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <string_view>

#include "app_shell/core/bitmap_header.h"

namespace app_shell {

QImage DecodeBitmap(const QByteArray& file) {
  if (CheckBitmapHeader(std::string_view(file.constData(), static_cast<std::size_t>(file.size()))) !=
      BitmapFault::None) {
    return {};
  }
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  // Holds the reader to "bmp"; otherwise it could choose another format from the content.
  reader.setAutoDetectImageFormat(false);
  reader.setAllocationLimit(kBitmapAllocationLimitMegabytes);
  return reader.read();
}

}  // namespace app_shell
