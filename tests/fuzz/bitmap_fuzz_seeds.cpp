// Writes the fuzzer's seeds: small valid bitmaps of every depth and header kind, made byte by byte, and as
// Qt's own writer makes them. Each is checked to pass the header check and to decode.
// Usage: bitmap_fuzz_seeds DIRECTORY

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <string>
#include <vector>

#include "app_shell/graphics/bitmap_decoder.h"
#include "app_shell/tests/bitmap_files.h"

using app_shell::testing::BitmapFile;
using app_shell::testing::BitmapLayout;
using app_shell::testing::CompleteBitmap;

namespace {

struct Seed {
  std::string name;
  QByteArray bytes;
};

QByteArray Bytes(const std::string& file) {
  return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

QByteArray WrittenByQt(QImage::Format format) {
  QImage image(11, 7, format);
  if (format == QImage::Format_Indexed8)
    image.setColorTable({qRgb(0, 0, 0), qRgb(250, 20, 10), qRgb(9, 99, 199)});
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, image.depth() <= 8 ? (x + y) % 2 : qRgb(20 * x, 30 * y, 99));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  image.save(&buffer, "BMP");
  return bytes;
}

std::vector<Seed> Seeds() {
  std::vector<Seed> seeds;
  for (int bitCount : {1, 4, 8, 16, 24, 32})
    seeds.push_back(
        {"info-" + std::to_string(bitCount), Bytes(CompleteBitmap({.width = 9, .bitCount = bitCount}))});
  for (int bitCount : {1, 4, 8, 24})
    seeds.push_back({"core-" + std::to_string(bitCount),
                     Bytes(CompleteBitmap({.headerSize = 12, .width = 5, .bitCount = bitCount}))});
  for (std::uint32_t headerSize : {40u, 64u, 108u, 124u})
    seeds.push_back(
        {"bitfields-" + std::to_string(headerSize),
         Bytes(CompleteBitmap({.headerSize = headerSize, .width = 3, .bitCount = 32, .compression = 3}))});
  seeds.push_back({"bitfields-16", Bytes(CompleteBitmap({.width = 6, .bitCount = 16, .compression = 3}))});
  seeds.push_back({"top-down", Bytes(CompleteBitmap({.height = -4}))});
  seeds.push_back({"small-palette", Bytes(CompleteBitmap({.bitCount = 8, .colorsUsed = 3}))});
  // Runs, a literal stretch, a jump, the end of a row and the end of the bitmap.
  const std::string runs("\x04\x01\x00\x03\x02\x00\x01\x00\x00\x02\x01\x01\x02\x02\x00\x00\x00\x01", 18);
  seeds.push_back(
      {"rle8", Bytes(BitmapFile({.width = 8, .height = 3, .bitCount = 8, .compression = 1}, runs))});
  seeds.push_back(
      {"rle4", Bytes(BitmapFile({.width = 8, .height = 3, .bitCount = 4, .compression = 2}, runs))});
  seeds.push_back({"qt-mono", WrittenByQt(QImage::Format_Mono)});
  seeds.push_back({"qt-indexed", WrittenByQt(QImage::Format_Indexed8)});
  seeds.push_back({"qt-rgb", WrittenByQt(QImage::Format_RGB32)});
  seeds.push_back({"qt-argb", WrittenByQt(QImage::Format_ARGB32)});
  return seeds;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const QDir directory(QString::fromLocal8Bit(argv[1]));
  if (!directory.mkpath(".")) {
    std::fprintf(stderr, "%s: cannot make %s\n", argv[0], argv[1]);
    return 1;
  }
  for (const Seed& seed : Seeds()) {
    const QString path = directory.filePath(QString::fromStdString(seed.name) + ".bmp");
    if (app_shell::DecodeBitmap(seed.bytes).isNull()) {
      std::fprintf(stderr, "%s: the seed %s is not a valid bitmap\n", argv[0], seed.name.c_str());
      return 1;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(seed.bytes) != seed.bytes.size()) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
      return 1;
    }
  }
  return 0;
}
