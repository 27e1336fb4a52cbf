#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace app_shell {

// The picture of an image box. Only a successful load replaces the picture shown.
class TPicture {
 public:
  explicit TPicture(std::function<void()> changed) : changed_(std::move(changed)) {}

  // Loads the file; the extension picks the kind (".bmp": a Windows bitmap). Throws Exception when the
  // file cannot be opened or read or is not a valid picture of its kind.
  void LoadFromFile(const QString& path);

  const QImage& Image() const { return image_; }

 private:
  QImage image_;
  std::function<void()> changed_;
};

}  // namespace app_shell
