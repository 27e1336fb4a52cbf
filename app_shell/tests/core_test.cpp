// Number-to-text, error-report text, colour values and the locale's character type of the shell.

#include <langinfo.h>

#include <QTest>
#include <clocale>
#include <cstdlib>

#include "app_shell/core/character_type.h"
#include "app_shell/core/colors.h"
#include "app_shell/core/error_text.h"
#include "app_shell/core/number_text.h"
#include "app_shell/core/screen_fit.h"

using namespace app_shell;

Q_DECLARE_METATYPE(app_shell::TRect)

class CoreTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetDecimalSeparator("."); }

  void floatToStr_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("3.75") << 3.75 << "."
                          << "3.75";
    QTest::newRow("3.75 comma") << 3.75 << ","
                                << "3,75";
    QTest::newRow("whole 5") << 5.0 << ","
                             << "5";
    QTest::newRow("26.55 as a sum") << (3.55 + 15.0) + 8.0 << "."
                                    << "26.55";
    QTest::newRow("26.55 as a sum, comma") << (3.55 + 15.0) + 8.0 << ","
                                           << "26,55";
    QTest::newRow("3.5") << 3.5 << "."
                         << "3.5";
    QTest::newRow("1.25") << 1.25 << ","
                          << "1,25";
    QTest::newRow("zero") << 0.0 << "."
                          << "0";
    QTest::newRow("negative zero") << -0.0 << "."
                                   << "0";
    QTest::newRow("negative") << -2.5 << ","
                              << "-2,5";
    QTest::newRow("negative whole") << -10.0 << "."
                                    << "-10";
    QTest::newRow("one third") << 1.0 / 3.0 << "."
                               << "0.333333333333333";
    QTest::newRow("small") << 0.000125 << "."
                           << "0.000125";
    QTest::newRow("15 digits round up") << 0.1 + 0.2 << "."
                                        << "0.3";
    QTest::newRow("large whole") << 1e20 << "."
                                 << "100000000000000000000";
  }
  void floatToStr() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    SetDecimalSeparator(separator.toStdString());
    QCOMPARE(QString::fromStdString(FloatToStr(value)), expected);
  }

  void intToStr() {
    QCOMPARE(IntToStr(0), std::string("0"));
    QCOMPARE(IntToStr(123), std::string("123"));
    QCOMPARE(IntToStr(-45), std::string("-45"));
  }

  void errorReportText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a dot") << "Cannot open file"
                                       << "Cannot open file.";
    QTest::newRow("Cyrillic gets a dot") << "Ошибка чтения"
                                         << "Ошибка чтения.";
    QTest::newRow("closing quote stays: coded below the dot") << "file \"a.bmp\""
                                                              << "file \"a.bmp\"";
    QTest::newRow("dot stays") << "Done."
                               << "Done.";
    QTest::newRow("exclamation stays") << "Stop!"
                                       << "Stop!";
    QTest::newRow("comma stays") << "and,"
                                 << "and,";
    QTest::newRow("space stays") << "trailing "
                                 << "trailing ";
    QTest::newRow("empty stays") << ""
                                 << "";
    QTest::newRow("slash gets a dot") << "a/"
                                      << "a/.";
  }
  void errorReportText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ErrorReportText(message.toStdString())), shown);
  }

  void colorPacking() {
    QCOMPARE(static_cast<std::uint32_t>(RGB(123, 122, 122)), 123u + 256u * 122u + 65536u * 122u);
    QCOMPARE(static_cast<std::uint32_t>(clYellow), 0x00FFFFu);
    QCOMPARE(static_cast<std::uint32_t>(clGreen), 0x008000u);
    QCOMPARE(static_cast<std::uint32_t>(clBlue), 0xFF0000u);
    QVERIFY(IsSystemColor(clBtnFace));
    QVERIFY(!IsSystemColor(clRed));
    QCOMPARE(ColorFromName("clLime"), std::optional<TColor>(clLime));
    QCOMPARE(ColorFromName("clPurple"), std::nullopt);
  }

  // What the environment names after the start-up's look at the character type; "" is unset.
  void utf8CharacterType_data() {
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("allAfter");
    QTest::addColumn<QByteArray>("characterTypeAfter");
    QTest::addColumn<QByteArray>("numericAfter");
    QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray() << QByteArray() << QByteArray("C.UTF-8")
                              << QByteArray("C");
    QTest::newRow("LANG=POSIX") << QByteArray() << QByteArray("POSIX") << QByteArray()
                                << QByteArray("C.UTF-8") << QByteArray();
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray("C.UTF-8")
                                 << QByteArray();
    QTest::newRow("already UTF-8") << QByteArray("C.UTF-8") << QByteArray("C") << QByteArray("C.UTF-8")
                                   << QByteArray() << QByteArray();
    QTest::newRow("a locale the system lacks")
        << QByteArray("xx_XX.ISO-8859-1") << QByteArray() << QByteArray("xx_XX.ISO-8859-1") << QByteArray()
        << QByteArray();
  }
  void utf8CharacterType() {
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, lang);
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LANG"}) unsetenv(name);
    if (!all.isEmpty()) setenv("LC_ALL", all.constData(), 1);
    if (!lang.isEmpty()) setenv("LANG", lang.constData(), 1);
    const char* numericBefore = std::setlocale(LC_ALL, "") ? std::setlocale(LC_NUMERIC, nullptr) : nullptr;
    const QByteArray numeric = numericBefore ? QByteArray(numericBefore) : QByteArray();
    std::setlocale(LC_ALL, "C");
    NameUtf8CharacterType();
    QTEST(QByteArray(std::getenv("LC_ALL")), "allAfter");
    QTEST(QByteArray(std::getenv("LC_CTYPE")), "characterTypeAfter");
    QTEST(QByteArray(std::getenv("LC_NUMERIC")), "numericAfter");
    // The locale Qt then takes from the environment: UTF-8 characters, the numbers as before.
    if (!numeric.isEmpty()) {
      QVERIFY(std::setlocale(LC_ALL, ""));
      QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
      QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), numeric);
    }
    std::setlocale(LC_ALL, "C");
  }

  // A window moved only as far as it must to lie inside the screen's area for windows, its size kept.
  void windowFitsInTheArea_data() {
    QTest::addColumn<TRect>("outer");
    QTest::addColumn<TRect>("area");
    QTest::addColumn<TRect>("fitted");
    const TRect small{0, 0, 1024, 600};
    QTest::newRow("fits") << TRect{192, 107, 1120, 587} << TRect{0, 0, 1280, 800}
                          << TRect{192, 107, 1120, 587};
    QTest::newRow("fits to the pixel") << TRect{96, 120, 1024, 600} << small << TRect{96, 120, 1024, 600};
    QTest::newRow("past the right edge") << TRect{192, 107, 1120, 587} << small << TRect{96, 107, 1024, 587};
    QTest::newRow("past the bottom edge") << TRect{192, 107, 765, 617} << small << TRect{192, 90, 765, 600};
    QTest::newRow("past both") << TRect{192, 107, 1120, 640} << TRect{0, 0, 800, 600}
                               << TRect{0, 67, 928, 600};
    QTest::newRow("larger than the area") << TRect{192, 107, 1292, 807} << small << TRect{0, 0, 1100, 700};
    QTest::newRow("an area below a top panel")
        << TRect{192, 107, 765, 667} << TRect{0, 27, 1024, 600} << TRect{192, 40, 765, 600};
    QTest::newRow("before a left panel")
        << TRect{192, 107, 765, 407} << TRect{200, 0, 1024, 600} << TRect{200, 107, 773, 407};
  }
  void windowFitsInTheArea() {
    QFETCH(TRect, outer);
    QFETCH(TRect, area);
    QFETCH(TRect, fitted);
    const TRect got = FitInArea(outer, area);
    QCOMPARE(QList<int>({got.Left, got.Top, got.Right, got.Bottom}),
             QList<int>({fitted.Left, fitted.Top, fitted.Right, fitted.Bottom}));
  }
};

QTEST_APPLESS_MAIN(CoreTest)
#include "core_test.moc"
