/*
 * Loads a bitmap from disk into the picture. The extension is checked before the disk is touched,
 * then the whole file is copied into memory and decoded from there. A wrong extension, a failed
 * read and a failed decode throw an Exception, and the held image is replaced only after decoding
 * succeeds, so a failed load keeps the old one.
 */
#include "picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <cstring>

#include "exception.h"

namespace app_shell {

namespace {

// A bitmap larger than this many megabytes of pixels is refused before it is allocated.
constexpr int kAllocationLimitMegabytes = 256;

[[noreturn]] void CannotOpen(const QString& path, const QString& reason) {
  throw Exception(QStringLiteral("Cannot open file \"%1\". %2")
                      .arg(QFileInfo(path).absoluteFilePath(), reason)
                      .toStdString());
}

QByteArray ReadRegularFile(const QString& path) {
  // Non-blocking, so that a FIFO or a device never stalls the window; anything but a regular file fails.
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) CannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
  struct stat status {};
  // The open descriptor is examined, not the path, so the file checked is the very one read below.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    CannotOpen(path, QStringLiteral("Not a regular file"));
  }
  QByteArray data;
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      // close() may set errno itself, so the read's error is kept first.
      const int error = errno;
      ::close(fd);
      CannotOpen(path, QString::fromLocal8Bit(std::strerror(error)));
    }
    data.append(chunk, static_cast<qsizetype>(got));
  }
  ::close(fd);
  return data;
}

}  // namespace

void TPicture::LoadFromFile(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension != QLatin1String("bmp")) {
    throw Exception(QStringLiteral("Unknown picture file extension (.%1)").arg(extension).toStdString());
  }
  QByteArray data = ReadRegularFile(path);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  // With detection off, other formats are not tried: a PNG renamed to .bmp fails instead of
  // loading.
  reader.setAutoDetectImageFormat(false);
  // This setter is static in QImageReader: the limit holds for later readers in the process too.
  reader.setAllocationLimit(kAllocationLimitMegabytes);
  QImage loaded = reader.read();
  if (loaded.isNull()) throw Exception("Bitmap image is not valid");
  image_ = std::move(loaded);
  // Called last, so the callback already finds the new image.
  if (changed_) changed_();
}

}  // namespace app_shell
