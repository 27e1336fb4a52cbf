// The check of a bitmap's pixel rows against its header, on headers made here byte by byte.

#include <QTest>
#include <string>

#include "app_shell/core/bitmap_rows.h"

using app_shell::BitmapRowsMissing;

namespace {

// Builds small BMP files in memory and checks whether BitmapRowsMissing says that their pixel rows
// stop short of what the header promises. Header's defaults describe 4 x 3 pixels of 24 bits, so a
// data row names only the fields it changes. The number of pixel bytes is given apart from the
// header, which lets the two disagree. Each data row carries the finished bytes and the expected
// answer to the one comparison at the end.
struct Header {
  std::int32_t width = 4;
  std::int32_t height = 3;
  int bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t rowsStart = 54;
};

// Stores the low `size` bytes of the value, lowest first: 54 in 4 bytes becomes 36 00 00 00. The
// string must already reach at + size, as nothing here makes it longer.
void Put(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A file header and a 40-byte information header, then `rowBytes` bytes of pixels.
std::string InfoBitmap(const Header& header, std::size_t rowBytes) {
  // 14 bytes of file header and 40 of information header, which is why the rows start at 54 by
  // default.
  std::string bytes(54, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put(bytes, 10, header.rowsStart, 4);
  Put(bytes, 14, 40, 4);
  Put(bytes, 18, static_cast<std::uint32_t>(header.width), 4);
  // The cast keeps the bit pattern of a negative height, the mark of a top-down bitmap: -3 is
  // stored as FD FF FF FF.
  Put(bytes, 22, static_cast<std::uint32_t>(header.height), 4);
  Put(bytes, 26, 1, 2);
  Put(bytes, 28, static_cast<std::uint32_t>(header.bitCount), 2);
  Put(bytes, 30, header.compression, 4);
  return bytes + std::string(rowBytes, '\x7F');
}

// The old 12-byte core header: 16-bit width and height.
std::string CoreBitmap(int width, int height, int bitCount, std::size_t rowBytes) {
  std::string bytes(26, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put(bytes, 10, 26, 4);
  Put(bytes, 14, 12, 4);
  Put(bytes, 18, static_cast<std::uint32_t>(width), 2);
  Put(bytes, 20, static_cast<std::uint32_t>(height), 2);
  Put(bytes, 22, 1, 2);
  Put(bytes, 24, static_cast<std::uint32_t>(bitCount), 2);
  return bytes + std::string(rowBytes, '\x7F');
}

}  // namespace

class BitmapRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsAgainstTheHeader_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("missing");
    auto row = [](const char* name, const std::string& file, bool missing) {
      // The size is passed along because the headers are full of zero bytes, at which a plain C
      // string would end.
      QTest::newRow(name) << QByteArray(file.data(), static_cast<qsizetype>(file.size())) << missing;
    };
    // 4 pixels of 24 bits: 12 bytes a row, 3 rows.
    row("complete", InfoBitmap({}, 36), false);
    row("longer than needed", InfoBitmap({}, 40), false);
    row("one byte short", InfoBitmap({}, 35), true);
    row("half the rows", InfoBitmap({}, 18), true);
    row("top-down, complete", InfoBitmap({.height = -3}, 36), false);
    row("top-down, short", InfoBitmap({.height = -3}, 24), true);
    // 5 pixels of 24 bits: 15 bytes padded to 16.
    row("rows padded to four bytes", InfoBitmap({.width = 5}, 48), false);
    // The pixels are all there (16 + 16 + 15 bytes), but the padding of the last row counts too.
    row("last row without its padding", InfoBitmap({.width = 5}, 47), true);
    // 9 pixels of 1 bit: 2 bytes padded to 4.
    row("one bit, complete", InfoBitmap({.width = 9, .bitCount = 1}, 12), false);
    row("one bit, short", InfoBitmap({.width = 9, .bitCount = 1}, 11), true);
    // 4 pixels of 32 bits make 16 bytes a row, so 3 rows need 48.
    row("bit fields, short", InfoBitmap({.bitCount = 32, .compression = 3}, 47), true);
    // 180,000 bytes a row times 60,000 rows is 10,800,000,000, more than 32 bits can hold.
    row("claims 60000 x 60000, header only", InfoBitmap({.width = 60000, .height = 60000}, 0), true);
    // The lowest 32-bit height: its positive counterpart, 2147483648, does not fit the same type.
    row("claims the most rows", InfoBitmap({.width = 0x7FFFFFFF, .height = -0x7FFFFFFF - 1}, 100), true);
    row("rows start past the end", InfoBitmap({.rowsStart = 1000}, 36), true);
    row("core header, complete", CoreBitmap(4, 3, 24, 36), false);
    row("core header, short", CoreBitmap(4, 3, 24, 30), true);
    // Left to the decoder.
    row("run-length coded", InfoBitmap({.width = 60000, .height = 60000, .bitCount = 8, .compression = 1}, 4),
        false);
    row("no width", InfoBitmap({.width = 0}, 0), false);
    row("no bit count", InfoBitmap({.bitCount = 0}, 0), false);
    row(
        "unknown header size",
        [] {
          std::string file = InfoBitmap({}, 0);
          // Overwrites the header size with 20, which is neither the 12 nor the 40 of the builders
          // above.
          Put(file, 14, 20, 4);
          return file;
        }(),
        false);
    // The explicit length keeps the four zeros; without it the string would end after "BM".
    row("too short to tell", std::string("BM\0\0\0\0", 6), false);
    row("empty", std::string(), false);
  }
  void rowsAgainstTheHeader() {
    QFETCH(QByteArray, file);
    QFETCH(bool, missing);
    QCOMPARE(BitmapRowsMissing(std::string_view(file.constData(), static_cast<std::size_t>(file.size()))),
             missing);
  }
};

QTEST_APPLESS_MAIN(BitmapRowsTest)
#include "bitmap_rows_test.moc"
