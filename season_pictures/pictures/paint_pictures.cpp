// Paints the four season pictures that ship with the program: paint_pictures DIRECTORY writes them under
// DIRECTORY by the paths of the season table, as Windows bitmaps.

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <cstdio>

#include "app_shell/text/qt_text.h"
#include "season_pictures/pictures/seasons.h"
#include "season_pictures/season_table.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const QDir base(QString::fromLocal8Bit(argv[1]));
  for (int season = 0; season < season_pictures::kSeasonCount; ++season) {
    const std::string_view path = season_pictures::kPicturePaths[season];
    const QString file = base.filePath(app_shell::QtText(path));
    if (!QDir().mkpath(QFileInfo(file).path())) {
      std::fprintf(stderr, "%s: cannot make the directory of %s\n", argv[0], qPrintable(file));
      return 1;
    }
    QImageWriter writer(file, "bmp");
    if (!writer.write(season_pictures::PaintSeason(season, QSize(393, 257)))) {
      std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], qPrintable(file),
                   qPrintable(writer.errorString()));
      return 1;
    }
  }
  return 0;
}
