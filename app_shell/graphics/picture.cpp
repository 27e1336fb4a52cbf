#include "app_shell/graphics/picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "app_shell/core/bitmap_header.h"
#include "app_shell/core/exception.h"
#include "app_shell/graphics/bitmap_decoder.h"

namespace app_shell {

namespace {

// The most bytes a bitmap that Qt's reader decodes within its allocation limit takes, its pixel data right
// after its headers, and so the most that is read of a picture file: 268,436,618. Its rows take no more
// bytes in the file than in the image they are decoded to (1 bit a pixel stays 1 bit; 4 and 8 become 8; 16,
// 24 and 32 become 32; rows padded to four bytes in both), so at most the limit's 256 MiB; the headers before
// them, kBitmapHeadersMaxSize.
constexpr std::uint64_t kLargestBitmap =
    kBitmapHeadersMaxSize + (std::uint64_t{kBitmapAllocationLimitMegabytes} << 20);

constexpr const char* kNotValid = "Bitmap image is not valid";

[[noreturn]] void CannotOpen(const QString& path, const QString& reason) {
  throw Exception(QStringLiteral("Cannot open file \"%1\". %2")
                      .arg(QFileInfo(path).absoluteFilePath(), reason)
                      .toStdString());
}

// Closes the file when the reading ends, by return or by throw.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads on until `data` holds at least `size` bytes or the file ends. In whole chunks: some kernel files
// refuse a read of a size that is not a multiple of theirs (/proc/self/pagemap: 8 bytes).
void ReadUpTo(int fd, const QString& path, std::uint64_t size, QByteArray& data) {
  char chunk[65536];
  while (static_cast<std::uint64_t>(data.size()) < size) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return;
    if (got < 0) {
      if (errno == EINTR) continue;
      CannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    data.append(chunk, static_cast<qsizetype>(got));
  }
}

// The file's bytes as far as the bitmap its headers begin reaches; none when they begin none that could be
// decoded. No more than a chunk past that is read, so a file that never ends (a kernel's file whose size
// reads 0, such as /proc/self/pagemap) is refused after its first chunk when it begins no bitmap.
std::optional<QByteArray> ReadBitmapFile(const QString& path) {
  // Non-blocking, so that a FIFO or a device never stalls the window; anything but a regular file fails.
  const QByteArray name = QFile::encodeName(path);
  const OpenFile file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) CannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
  struct stat status = {};
  if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    CannotOpen(path, S_ISDIR(status.st_mode) ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                             : QStringLiteral("Not a regular file"));
  }
  QByteArray data;
  ReadUpTo(file.fd, path, kBitmapHeadersMaxSize, data);
  const std::optional<std::uint64_t> end = BitmapDataEnd(std::string_view(
      data.constData(), std::min(static_cast<std::size_t>(data.size()), kBitmapHeadersMaxSize)));
  if (!end || *end > kLargestBitmap) return std::nullopt;
  // The size the file says it has, when it says one, may be less than its headers claim.
  data.reserve(static_cast<qsizetype>(
      std::min<std::uint64_t>(*end, std::max<std::uint64_t>(status.st_size, data.size()))));
  ReadUpTo(file.fd, path, *end, data);
  if (static_cast<std::uint64_t>(data.size()) > *end) data.truncate(static_cast<qsizetype>(*end));
  return data;
}

}  // namespace

void TPicture::LoadFromFile(const QString& path) {
  QImage loaded;
  try {
    loaded = Read(path);
  } catch (...) {
    if (failed_) failed_();
    throw;
  }
  image_ = std::move(loaded);
  fileName_ = path;
  if (changed_) changed_();
}

QImage TPicture::Read(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension != QLatin1String("bmp")) {
    throw Exception(QStringLiteral("Unknown picture file extension (.%1)").arg(extension).toStdString());
  }
  const std::optional<QByteArray> data = ReadBitmapFile(path);
  QImage loaded = data ? DecodeBitmap(*data) : QImage();
  if (loaded.isNull()) throw Exception(kNotValid);
  return loaded;
}

}  // namespace app_shell
