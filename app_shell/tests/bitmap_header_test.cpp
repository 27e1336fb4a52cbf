// The check of a bitmap's headers against the file, on files made here byte by byte and on files that Qt's
// own writer makes.

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app_shell/core/bitmap_header.h"
#include "app_shell/graphics/bitmap_decoder.h"
#include "app_shell/tests/bitmap_files.h"

using app_shell::BitmapFault;
using app_shell::CheckBitmapHeader;
using app_shell::testing::BitmapFile;
using app_shell::testing::BitmapLayout;
using app_shell::testing::CompleteBitmap;
using app_shell::testing::Rows;

Q_DECLARE_METATYPE(BitmapFault)
Q_DECLARE_METATYPE(std::optional<std::uint64_t>)

namespace {

BitmapFault Check(const QByteArray& file) {
  return CheckBitmapHeader(std::string_view(file.constData(), static_cast<std::size_t>(file.size())));
}

// The layout's file with its uncompressed rows cut to `pixelBytes` bytes (or padded with zeros).
std::string WithPixelBytes(const BitmapLayout& layout, std::size_t pixelBytes) {
  std::string rows = Rows(layout);
  rows.resize(pixelBytes, '\0');
  return BitmapFile(layout, rows);
}

std::string Overwritten(std::string file, std::size_t at, std::string_view bytes) {
  return file.replace(at, bytes.size(), bytes);
}

// Ten pixels of colour 1, the end of the row, then the end of the bitmap.
const std::string kRunLengthRows("\x0A\x01\x00\x00\x00\x01", 6);

}  // namespace

class BitmapHeaderTest : public QObject {
  Q_OBJECT

 private slots:
  void headersAgainstTheFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<BitmapFault>("fault");
    auto row = [](const char* name, const std::string& file, BitmapFault fault) {
      QTest::newRow(name) << QByteArray(file.data(), static_cast<qsizetype>(file.size())) << fault;
    };
    using enum BitmapFault;
    // 4 pixels of 24 bits: 12 bytes a row, 3 rows.
    row("complete", CompleteBitmap({}), None);
    row("longer than needed", WithPixelBytes({}, 40), None);
    row("one byte short", WithPixelBytes({}, 35), Truncated);
    row("half the rows", WithPixelBytes({}, 18), Truncated);
    row("top-down, complete", CompleteBitmap({.height = -3}), None);
    row("top-down, short", WithPixelBytes({.height = -3}, 24), Truncated);
    // 5 pixels of 24 bits: 15 bytes padded to 16.
    row("rows padded to four bytes", WithPixelBytes({.width = 5}, 48), None);
    row("last row without its padding", WithPixelBytes({.width = 5}, 47), Truncated);
    // 9 pixels of 1 bit: 2 bytes padded to 4, after a palette of two colours.
    row("one bit, complete", WithPixelBytes({.width = 9, .bitCount = 1}, 12), None);
    row("one bit, short", WithPixelBytes({.width = 9, .bitCount = 1}, 11), Truncated);
    row("bit fields, short", WithPixelBytes({.bitCount = 32, .compression = 3}, 47), Truncated);
    row("claims 60000 x 60000, header only", BitmapFile({.width = 60000, .height = 60000}, {}), Truncated);
    row("claims the most rows",
        BitmapFile({.width = 0x7FFFFFFF, .height = -0x7FFFFFFF - 1}, std::string(100, 'x')), Height);
    row("claims the most rows there are", BitmapFile({.width = 0x7FFFFFFF, .height = -0x7FFFFFFF}, {}),
        Truncated);
    row("rows start past the end", Overwritten(CompleteBitmap({}), 10, std::string("\xE8\x03\0\0", 4)),
        DataOffset);
    row("core header, complete", CompleteBitmap({.headerSize = 12}), None);
    row("core header, short", WithPixelBytes({.headerSize = 12}, 30), Truncated);
    row("run-length coded, claims 60000 x 60000 but states no coded size",
        BitmapFile({.width = 60000, .height = 60000, .bitCount = 8, .compression = 1, .codedSize = 0},
                   kRunLengthRows),
        Truncated);
    row("no width", BitmapFile({.width = 0}, {}), Width);
    row("no bit count", BitmapFile({.bitCount = 0}, {}), BitCount);
    row("unknown header size", CompleteBitmap({.headerSize = 20}), HeaderSize);
    row("too short to tell", std::string("BM\0\0\0\0", 6), TooShort);
    row("empty", std::string(), TooShort);

    // Every depth and header that a bitmap has.
    for (int bitCount : {1, 4, 8, 24})
      row(qPrintable(QStringLiteral("core header, %1 bits").arg(bitCount)),
          CompleteBitmap({.headerSize = 12, .width = 7, .bitCount = bitCount}), None);
    for (int bitCount : {1, 4, 8, 16, 24, 32})
      row(qPrintable(QStringLiteral("%1 bits").arg(bitCount)),
          CompleteBitmap({.width = 7, .bitCount = bitCount}), None);
    row("OS/2 header", CompleteBitmap({.headerSize = 64}), None);
    for (std::uint32_t headerSize : {64u, 108u, 124u})
      row(qPrintable(QStringLiteral("header of %1 bytes, bit fields").arg(headerSize)),
          CompleteBitmap({.headerSize = headerSize, .bitCount = 32, .compression = 3}), None);
    row("16 bits, bit fields", CompleteBitmap({.width = 5, .bitCount = 16, .compression = 3}), None);
    row("a palette of fewer colours than the bits address", CompleteBitmap({.bitCount = 8, .colorsUsed = 16}),
        None);
    row("pixel data after a gap", CompleteBitmap({.dataOffset = 100}), None);
    row("run-length coded, 8 bits",
        BitmapFile({.width = 10, .height = 1, .bitCount = 8, .compression = 1}, kRunLengthRows), None);
    row("run-length coded, 4 bits",
        BitmapFile({.width = 10, .height = 1, .bitCount = 4, .compression = 2}, kRunLengthRows), None);
    row("run-length coded, ends before its coded size",
        BitmapFile({.width = 10, .height = 1, .bitCount = 8, .compression = 1, .codedSize = 7},
                   kRunLengthRows),
        Truncated);

    // Each field out of its range.
    row("a PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(17, '\0'), Signature);
    row("signature of an OS/2 bitmap array", Overwritten(CompleteBitmap({}), 0, "BA"), Signature);
    for (std::uint32_t headerSize : {0u, 52u, 56u, 0xFFFFFFFFu})
      row(qPrintable(QStringLiteral("header of %1 bytes").arg(headerSize)),
          CompleteBitmap({.headerSize = headerSize}), HeaderSize);
    row("ends inside its header", CompleteBitmap({.headerSize = 124}).substr(0, 100), HeaderSize);
    row("negative width", CompleteBitmap({.width = -4}), Width);
    row("no height", CompleteBitmap({.height = 0}), Height);
    row("core header, no height", CompleteBitmap({.headerSize = 12, .height = 0}), Height);
    row("no planes", CompleteBitmap({.planes = 0}), Planes);
    row("two planes", CompleteBitmap({.planes = 2}), Planes);
    for (int bitCount : {2, 48, 0xFFFF})
      row(qPrintable(QStringLiteral("%1 bits").arg(bitCount)), CompleteBitmap({.bitCount = bitCount}),
          BitCount);
    for (int bitCount : {16, 32})
      row(qPrintable(QStringLiteral("core header, %1 bits").arg(bitCount)),
          CompleteBitmap({.headerSize = 12, .bitCount = bitCount}), BitCount);
    row("run-length coded 24 bits", CompleteBitmap({.compression = 1}), Compression);
    row("run-length coded 8 bits as 4", CompleteBitmap({.bitCount = 8, .compression = 2}), Compression);
    row("bit fields of 24 bits", CompleteBitmap({.compression = 3}), Compression);
    for (std::uint32_t compression : {4u, 5u, 6u, 11u, 0xFFFFFFFFu})
      row(qPrintable(QStringLiteral("compression %1").arg(compression)),
          CompleteBitmap({.bitCount = 8, .compression = compression}), Compression);
    for (auto [bitCount, compression] : {std::pair{8, 1u}, std::pair{4, 2u}})
      row(qPrintable(QStringLiteral("run-length coded %1 bits, top-down").arg(bitCount)),
          BitmapFile({.width = 10, .height = -1, .bitCount = bitCount, .compression = compression},
                     kRunLengthRows),
          Compression);
    row("8 bits, 257 colours", CompleteBitmap({.bitCount = 8, .colorsUsed = 257}), Colors);
    row("1 bit, 3 colours", CompleteBitmap({.bitCount = 1, .colorsUsed = 3}), Colors);
    row("1 bit, 4294967295 colours", CompleteBitmap({.bitCount = 1, .colorsUsed = 0xFFFFFFFF}), Colors);
    row("pixel data inside the header", BitmapFile({.dataOffset = 30}, Rows({})), DataOffset);
    row("pixel data inside the palette", BitmapFile({.bitCount = 8, .dataOffset = 60}, Rows({.bitCount = 8})),
        DataOffset);
    for (std::uint32_t headerSize : {40u, 64u})
      row(qPrintable(QStringLiteral("pixel data over the masks after a header of %1 bytes").arg(headerSize)),
          BitmapFile(
              {.headerSize = headerSize, .bitCount = 32, .compression = 3, .dataOffset = 14 + headerSize},
              Rows({.bitCount = 32})),
          DataOffset);
  }
  void headersAgainstTheFile() {
    QFETCH(QByteArray, file);
    QFETCH(BitmapFault, fault);
    QCOMPARE(Check(file), fault);
    // What the check passes, Qt's reader decodes.
    if (fault == BitmapFault::None) QVERIFY(!app_shell::DecodeBitmap(file).isNull());
  }

  // Where a picture file's reading may stop: told by its first kBitmapHeadersMaxSize bytes alone.
  void whereThePixelDataEnds_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<std::optional<std::uint64_t>>("end");
    auto row = [](const char* name, const std::string& file, std::optional<std::uint64_t> end) {
      const std::string start = file.substr(0, app_shell::kBitmapHeadersMaxSize);
      QTest::newRow(name) << QByteArray(start.data(), static_cast<qsizetype>(start.size())) << end;
    };
    // 4 pixels of 24 bits after 54 bytes of headers: 3 rows of 12 bytes.
    row("complete", CompleteBitmap({}), 90);
    row("top-down", CompleteBitmap({.height = -3}), 90);
    row("longer than needed", WithPixelBytes({}, 40), 90);
    row("short: the headers say more", WithPixelBytes({}, 18), 90);
    row("rows padded to four bytes", CompleteBitmap({.width = 5}), 54 + 3 * 16);
    // After a palette of two colours, 8 bytes: rows of 4 bytes.
    row("one bit", CompleteBitmap({.width = 9, .bitCount = 1}), 62 + 3 * 4);
    row("core header", CompleteBitmap({.headerSize = 12}), 26 + 36);
    row("pixel data after a gap", CompleteBitmap({.dataOffset = 100}), 136);
    row("rows said to start past the end",
        Overwritten(CompleteBitmap({}), 10, std::string("\xE8\x03\0\0", 4)), 1000 + 36);
    // A palette of 256 colours after the header: 1078 bytes.
    row("run-length coded: its stated size",
        BitmapFile({.width = 10, .height = 1, .bitCount = 8, .compression = 1, .codedSize = 300},
                   kRunLengthRows),
        1078 + 300);
    // The largest headers there are: the pixel data starts at 1162.
    row("version 5 header and 256 colours", CompleteBitmap({.headerSize = 124, .bitCount = 8}), 1162 + 3 * 4);
    // 393 pixels of 24 bits: 1179 bytes padded to 1180, 257 rows; only the first 1162 bytes are looked at.
    row("longer than the headers", CompleteBitmap({.width = 393, .height = 257}), 54 + 257 * 1180);
    row("claims 60000 x 60000", BitmapFile({.width = 60000, .height = 60000}, {}), 54 + 60000ull * 180000);
    // 2^31 - 1 rows of (2^31 - 1) * 4 bytes.
    row("claims the most there can be",
        BitmapFile({.width = 0x7FFFFFFF, .height = -0x7FFFFFFF, .bitCount = 32}, {}),
        54 + 0x7FFFFFFFull * 0x1FFFFFFFCull);

    row("a PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(2000, '\0'), std::nullopt);
    row("zeros", std::string(2000, '\0'), std::nullopt);
    row("empty", std::string(), std::nullopt);
    row("ends inside its header", CompleteBitmap({.headerSize = 124}).substr(0, 100), std::nullopt);
    row("no width", BitmapFile({.width = 0}, {}), std::nullopt);
    row("8 bits, 257 colours", CompleteBitmap({.bitCount = 8, .colorsUsed = 257}), std::nullopt);
    row("pixel data inside the header", BitmapFile({.dataOffset = 30}, Rows({})), std::nullopt);
  }
  void whereThePixelDataEnds() {
    QFETCH(QByteArray, start);
    QFETCH(std::optional<std::uint64_t>, end);
    QCOMPARE(
        app_shell::BitmapDataEnd(std::string_view(start.constData(), static_cast<std::size_t>(start.size()))),
        end);
  }

  // The pictures users have come from all kinds of programs; whatever Qt itself writes passes.
  void filesQtWritesPass_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("mono") << QImage::Format_Mono << QSize(13, 5);
    QTest::newRow("indexed") << QImage::Format_Indexed8 << QSize(7, 3);
    QTest::newRow("grey") << QImage::Format_Grayscale8 << QSize(5, 4);
    QTest::newRow("RGB") << QImage::Format_RGB32 << QSize(393, 257);
    QTest::newRow("with alpha") << QImage::Format_ARGB32 << QSize(3, 9);
    QTest::newRow("RGB 16 bits") << QImage::Format_RGB16 << QSize(6, 2);
  }
  void filesQtWritesPass() {
    QFETCH(QImage::Format, format);
    QFETCH(QSize, size);
    QImage image(size, format);
    if (format == QImage::Format_Indexed8)
      image.setColorTable({qRgb(0, 0, 0), qRgb(200, 10, 10), qRgb(1, 2, 3)});
    image.fill(1);
    QByteArray file;
    QBuffer buffer(&file);
    QVERIFY(image.save(&buffer, "BMP"));
    QCOMPARE(Check(file), BitmapFault::None);
    file.chop(1);
    QCOMPARE(Check(file), BitmapFault::Truncated);
  }
};

QTEST_APPLESS_MAIN(BitmapHeaderTest)
#include "bitmap_header_test.moc"
