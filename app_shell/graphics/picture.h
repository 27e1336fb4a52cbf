#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace app_shell {

// The picture of an image box. Only a successful load replaces the picture shown.
class TPicture {
 public:
  // changed: once a new picture has replaced the one shown; failed: when a load fails, before its error
  // leaves LoadFromFile.
  explicit TPicture(std::function<void()> changed, std::function<void()> failed = {})
      : changed_(std::move(changed)), failed_(std::move(failed)) {}

  // Loads the file; the extension picks the kind (".bmp": a Windows bitmap). Throws Exception when the
  // file cannot be opened or read or is not a valid picture of its kind.
  void LoadFromFile(const QString& path);

  const QImage& Image() const { return image_; }
  // The file of the picture shown, as it was given; empty while none is shown.
  const QString& FileName() const { return fileName_; }

 private:
  static QImage Read(const QString& path);

  QImage image_;
  QString fileName_;
  std::function<void()> changed_;
  std::function<void()> failed_;
};

}  // namespace app_shell
