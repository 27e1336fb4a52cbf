// The season table: the picture file and the season's name of each item index, exactly as named.

#include <QTest>

#include "app_shell/text/qt_text.h"
#include "season_pictures/season_table.h"

using season_pictures::PicturePathFor;
using season_pictures::SeasonNameFor;

class SeasonTableTest : public QObject {
  Q_OBJECT

 private slots:
  void pathAndNameOfEachIndex_data() {
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QStringList>("pathAndName");  // none for no season
    QTest::newRow("nothing selected") << -1 << QStringList{};
    QTest::newRow("winter, all lower case") << 0 << QStringList{"ris/зима.bmp", "Зима"};
    QTest::newRow("spring, no space") << 1 << QStringList{"ris/Весна.bmp", "Весна"};
    QTest::newRow("summer") << 2 << QStringList{"ris/Лето.bmp", "Лето"};
    QTest::newRow("autumn") << 3 << QStringList{"ris/Осень.bmp", "Осень"};
    QTest::newRow("past the last season") << 4 << QStringList{};
  }
  void pathAndNameOfEachIndex() {
    QFETCH(int, itemIndex);
    QFETCH(QStringList, pathAndName);
    // None is no value at all, not an empty text read from past the table's end.
    const auto path = PicturePathFor(itemIndex);
    const auto name = SeasonNameFor(itemIndex);
    QStringList given;
    if (path) given.append(app_shell::QtText(*path));
    if (name) given.append(app_shell::QtText(*name));
    QCOMPARE(given, pathAndName);
  }
};

QTEST_APPLESS_MAIN(SeasonTableTest)
#include "season_table_test.moc"
