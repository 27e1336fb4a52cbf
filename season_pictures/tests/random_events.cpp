// season_pictures under random events, in a working directory of its own where spring and summer are good
// pictures, winter a bitmap cut short and autumn missing: the image box shows nothing or one of the two
// good pictures; a pick of spring or summer shows its picture, a pick of winter or autumn reports the file
// and keeps the picture shown; nothing else opens a box or changes the picture.

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "app_shell/text/qt_text.h"
#include "season_pictures/form1.h"
#include "season_pictures/season_table.h"
#include "tests/random_events/random_run.h"

namespace random_events {

namespace {

QImage Painting(QSize size, QRgb sky, QRgb ground) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, y < size.height() / 2 ? sky : ground ^ (x & 0xF));
  return image;
}

QString PicturePath(int season) {
  const std::string_view path = season_pictures::kPicturePaths[static_cast<std::size_t>(season)];
  return app_shell::QtText(path);
}

class SeasonRun : public FormRun<season_pictures::TForm1> {
 public:
  SeasonRun() : startDirectory_(QDir::currentPath()) {
    QDir::setCurrent(workDirectory_.path());
    QDir().mkdir(QStringLiteral("ris"));
    Painting({120, 80}, qRgb(150, 200, 255), qRgb(40, 180, 40)).save(PicturePath(1), "BMP");
    Painting({200, 300}, qRgb(90, 160, 250), qRgb(220, 200, 60)).save(PicturePath(2), "BMP");
    Painting({50, 40}, qRgb(220, 220, 230), qRgb(255, 255, 255)).save(PicturePath(0), "BMP");
    QFile::resize(PicturePath(0), QFileInfo(PicturePath(0)).size() - 100);
    spring_ = QImage(PicturePath(1), "BMP");
    summer_ = QImage(PicturePath(2), "BMP");
    autumnReport_ = QStringLiteral("Cannot open file \"%1\". %2.")
                        .arg(QDir::current().absoluteFilePath(PicturePath(3)),
                             QString::fromLocal8Bit(std::strerror(ENOENT)));
  }
  ~SeasonRun() override { QDir::setCurrent(startDirectory_); }

  QString Check(const Boxes& boxes) override {
    const QImage& shown = form->Image1->Picture()->Image();
    if (!shown.isNull() && shown != spring_ && shown != summer_)
      return QStringLiteral("the image box shows another picture");
    const int season = form->RadioGroup1->ItemIndex();
    const bool picked = season != season_;
    season_ = season;
    const QImage before = std::exchange(shown_, shown);
    if (!picked) {
      if (!boxes.empty())
        return QStringLiteral("a box \"%1\" opened with no season picked").arg(boxes[0].text);
      return shown == before ? QString() : QStringLiteral("the picture changed with no season picked");
    }
    if (season == 1 || season == 2) {
      if (!boxes.empty())
        return QStringLiteral("picking season %1 opened \"%2\"").arg(season).arg(boxes[0].text);
      return shown == (season == 1 ? spring_ : summer_)
                 ? QString()
                 : QStringLiteral("season %1 shows another picture").arg(season);
    }
    const QString report = season == 0 ? QStringLiteral("Bitmap image is not valid.") : autumnReport_;
    if (boxes.size() != 1 || boxes[0].text != report || boxes[0].icon != QMessageBox::Critical)
      return QStringLiteral("picking season %1 opened %2 boxes, the first \"%3\"")
          .arg(season)
          .arg(boxes.size())
          .arg(boxes.empty() ? QString() : boxes[0].text);
    return shown == before ? QString()
                           : QStringLiteral("a picture that cannot be loaded replaced the one shown");
  }

 private:
  QString startDirectory_;
  QTemporaryDir workDirectory_;
  QImage spring_;
  QImage summer_;
  QString autumnReport_;
  int season_ = -1;
  QImage shown_;
};

}  // namespace

Program ProgramUnderTest() { return ProgramOf<SeasonRun>("season_pictures"); }

}  // namespace random_events
