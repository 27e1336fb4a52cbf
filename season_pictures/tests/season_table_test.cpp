// The season table: the picture file of each item index, exactly as named.

#include <QTest>

#include "app_shell/text/qt_text.h"
#include "season_pictures/season_table.h"

using season_pictures::PicturePathFor;

class SeasonTableTest : public QObject {
  Q_OBJECT

 private slots:
  void pathOfEachIndex_data() {
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("path");  // "" for none
    QTest::newRow("nothing selected") << -1 << "";
    QTest::newRow("winter, all lower case") << 0 << "ris/зима.bmp";
    QTest::newRow("spring, no space") << 1 << "ris/Весна.bmp";
    QTest::newRow("summer") << 2 << "ris/Лето.bmp";
    QTest::newRow("autumn") << 3 << "ris/Осень.bmp";
    QTest::newRow("past the last season") << 4 << "";
  }
  void pathOfEachIndex() {
    QFETCH(int, itemIndex);
    QFETCH(QString, path);
    const auto given = PicturePathFor(itemIndex);
    QCOMPARE(given ? app_shell::QtText(*given) : QString(), path);
  }
};

QTEST_APPLESS_MAIN(SeasonTableTest)
#include "season_table_test.moc"
