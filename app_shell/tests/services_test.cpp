// The shell's services: application title, ShowMessage, the error report's box and the locale's
// decimal separator.

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "app_shell/core/number_text.h"
#include "app_shell/dialogs/application_title.h"
#include "app_shell/dialogs/message_box.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"

using namespace app_shell;
using app_shell::testing::ModalBoxes;

class ServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void titleFromExecutableName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case with two dots") << "REPORT.V2.EXE"
                                              << "Report";
    QTest::newRow("the first letter stays as it is") << "logic_quiz"
                                                     << "logic_quiz";
    QTest::newRow("mixed case") << "ColorMixer"
                                << "Colormixer";
    QTest::newRow("Cyrillic") << "ТЕСТ.exe"
                              << "Тест";
    QTest::newRow("leading dot") << ".hidden"
                                 << "";
  }
  void titleFromExecutableName() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(TitleFromExecutableName(fileName), title);
  }

  void showMessageBox_data() {
    QTest::addColumn<int>("closeKey");
    QTest::newRow("Enter closes") << int(Qt::Key_Return);
    QTest::newRow("Escape closes") << int(Qt::Key_Escape);
  }
  void showMessageBox() {
    QFETCH(int, closeKey);
    QWidget window;
    window.setGeometry(10, 10, 200, 100);
    QVERIFY(app_shell::testing::ShowAndActivate(window));
    ModalBoxes boxes(closeKey);
    ShowMessage(std::string("Конец Теста"));
    QCOMPARE(boxes.Seen().size(), size_t(1));
    const auto& box = boxes.Seen()[0];
    QCOMPARE(box.title, QStringLiteral("app_shell_services_test"));
    QCOMPARE(box.text, QStringLiteral("Конец Теста"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY((box.centre - QApplication::primaryScreen()->geometry().center()).manhattanLength() <= 2);
  }

  void errorReportBox() {
    ModalBoxes boxes;
    ShowErrorReport(QStringLiteral("Нет файла"));
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("Нет файла."));
    QCOMPARE(boxes.Seen()[0].title, QStringLiteral("app_shell_services_test"));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
  }

  // Boxes built ahead, one after another: each shows only its own message, and none is a window a screen
  // reader could find before it shows.
  void boxesBuiltAheadShowTheirOwnMessage() {
    QWidget window;
    window.setGeometry(10, 10, 200, 100);
    QVERIFY(app_shell::testing::ShowAndActivate(window));
    const qsizetype windows = QGuiApplication::topLevelWindows().size();
    PrepareMessageBoxes(window);
    QCOMPARE(QGuiApplication::topLevelWindows().size(), windows);
    ModalBoxes boxes;
    ShowMessage(std::string("Первое"));
    QTest::qWait(0);  // the next box is built once the program is back in its event loop
    QCOMPARE(QGuiApplication::topLevelWindows().size(), windows);
    ShowErrorReport(QStringLiteral("Второе"));
    QTest::qWait(0);
    ShowMessage(std::string("Третье"));
    QCOMPARE(boxes.Seen().size(), size_t(3));
    const QStringList texts{"Первое", "Второе.", "Третье"};
    const QList<QMessageBox::Icon> icons{QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::NoIcon};
    for (int shown = 0; shown < 3; ++shown) {
      const auto& box = boxes.Seen()[size_t(shown)];
      QCOMPARE(box.text, texts[shown]);
      QCOMPARE(box.icon, icons[shown]);
      QCOMPARE(box.title, QStringLiteral("app_shell_services_test"));
      QCOMPARE(box.buttons, QStringList{"OK"});
      QCOMPARE(box.modality, Qt::ApplicationModal);
      QVERIFY((box.centre - QApplication::primaryScreen()->geometry().center()).manhattanLength() <= 2);
    }
  }

  void decimalSeparatorFollowsTheLocale() {
    // The test runs under the C locale and again under a Russian one (see CMakeLists.txt).
    QCOMPARE(QString::fromStdString(DecimalSeparator()),
             qEnvironmentVariable("EXPECTED_SEPARATOR", QStringLiteral(".")));
    QCOMPARE(QString::fromStdString(FloatToStr(3.75)),
             QStringLiteral("3") + qEnvironmentVariable("EXPECTED_SEPARATOR", ".") + "75");
  }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
