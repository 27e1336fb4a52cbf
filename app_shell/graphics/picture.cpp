#include "app_shell/graphics/picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "app_shell/core/exception.h"
#include "app_shell/graphics/bitmap_decoder.h"

namespace app_shell {

namespace {

// A file larger than the limit plus room for headers and palette cannot hold a bitmap within the limit
// (its decoded image takes at least as many bytes as its rows), so it is refused before it is read.
constexpr qint64 kFileSizeLimit = (qint64{kBitmapAllocationLimitMegabytes} + 1) * 1024 * 1024;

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

// The file's bytes; none when it holds more than `sizeLimit` bytes.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 sizeLimit) {
  // Non-blocking, so that a FIFO or a device never stalls the window; anything but a regular file fails.
  const QByteArray name = QFile::encodeName(path);
  const OpenFile file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) CannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
  struct stat status = {};
  if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    CannotOpen(path, S_ISDIR(status.st_mode) ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                             : QStringLiteral("Not a regular file"));
  }
  if (status.st_size > sizeLimit) return std::nullopt;
  QByteArray data;
  data.reserve(static_cast<qsizetype>(status.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      CannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    data.append(chunk, static_cast<qsizetype>(got));
    if (data.size() > sizeLimit) return std::nullopt;  // it grew while being read
  }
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
  const std::optional<QByteArray> data = ReadRegularFile(path, kFileSizeLimit);
  QImage loaded = data ? DecodeBitmap(*data) : QImage();
  if (loaded.isNull()) throw Exception(kNotValid);
  return loaded;
}

}  // namespace app_shell
