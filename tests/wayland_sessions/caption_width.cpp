// Prints the width in pixels of a caption in a font, as a title bar lays it out at 96 dots per inch.
// Usage: caption_width FAMILY POINTS bold|regular CAPTION

#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: caption_width FAMILY POINTS bold|regular CAPTION\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  QFont font(QString::fromLocal8Bit(argv[1]));
  font.setPointSizeF(QString::fromLatin1(argv[2]).toDouble());
  font.setBold(qstrcmp(argv[3], "bold") == 0);
  std::printf("%d\n", QFontMetrics(font).horizontalAdvance(QString::fromLocal8Bit(argv[4])));
  return 0;
}
