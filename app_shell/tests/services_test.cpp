// The shell's services: application title, ShowMessage, the error report's box, the keys a box takes
// and the locale's decimal separator.

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app_shell/core/number_text.h"
#include "app_shell/dialogs/application_title.h"
#include "app_shell/dialogs/message_box.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/queued_keys.h"
#include "app_shell/testing/window_test.h"

using namespace app_shell;
using app_shell::testing::BoxUnderKeys;
using app_shell::testing::ModalBoxes;
using app_shell::testing::QueuedKey;
using app_shell::testing::Strokes;

namespace {

// A window that opens a box when Enter is pressed in it, as a program's handler does.
class OpensOnEnter : public QWidget {
 public:
  std::function<void()> open;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return && !event->isAutoRepeat()) open();
  }
};

// The desktop's clock in these tests: each case starts well after the last key of the one before.
ulong later = 1'000'000;

// A held key repeating from the repeat delay after its press until its real release: as X11 repeats it, a
// release and a press at each step, both marked as repeats; or a marked press alone.
QList<QueuedKey> Held(Qt::Key key, ulong from, ulong delay, ulong interval, ulong until,
                      bool releases = true) {
  QList<QueuedKey> held{{key, QEvent::KeyPress, from}};
  for (ulong at = from + delay; at < until; at += interval) {
    if (releases) held.append({key, QEvent::KeyRelease, at, true});
    held.append({key, QEvent::KeyPress, at, true});
  }
  held.append({key, QEvent::KeyRelease, until});
  return held;
}

}  // namespace

Q_DECLARE_METATYPE(QList<QueuedKey>)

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

  // Keys typed before a box appeared, or in the same burst, leave it open; a key pressed after a pause
  // closes it. Each case's keys begin with the press of Enter that opens the box; the rest come once it is
  // open, as the desktop brings the keys typed on after it appeared. Once they are all delivered, a fresh
  // key is pressed.
  void onlyAFreshKeyClosesABox_data() {
    QTest::addColumn<QList<QueuedKey>>("keys");  // from 0: the opening Enter at 0
    QTest::addColumn<bool>("errorReport");
    QTest::addColumn<int>("freshKey");
    const QList<Qt::Key> nine(9, Qt::Key_Return);
    QTest::newRow("nine Enters 40 ms apart") << Strokes(nine, 0, 40) << false << int(Qt::Key_Return);
    QTest::newRow("nine Enters 40 ms apart, an error report")
        << Strokes(nine, 0, 40) << true << int(Qt::Key_Return);
    QTest::newRow("a double press") << Strokes({Qt::Key_Return, Qt::Key_Return}, 0, 150) << false
                                    << int(Qt::Key_Return);
    QTest::newRow("Enter held, repeating every 40 ms after 660 ms")
        << Held(Qt::Key_Return, 0, 660, 40, 1500) << false << int(Qt::Key_Return);
    QTest::newRow("Enter held, repeating every 250 ms, an error report")
        << Held(Qt::Key_Return, 0, 500, 250, 1600) << true << int(Qt::Key_Return);
    QTest::newRow("Enter held, repeating as presses alone every 250 ms")
        << Held(Qt::Key_Return, 0, 500, 250, 1600, false) << false << int(Qt::Key_Return);
    QTest::newRow("Escape in the burst")
        << Strokes({Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape}, 0, 60) << false << int(Qt::Key_Escape);
    QList<QueuedKey> spaceHeld = Strokes({Qt::Key_Return}, 0, 40);
    spaceHeld.append({Qt::Key_Space, QEvent::KeyPress, 60});
    spaceHeld.append({Qt::Key_Space, QEvent::KeyRelease, 900});
    QTest::newRow("Space pressed in the burst, released after a pause")
        << spaceHeld << false << int(Qt::Key_Space);
    QTest::newRow("one Enter, then Space") << Strokes({Qt::Key_Return}, 0, 40) << true << int(Qt::Key_Space);
  }
  void onlyAFreshKeyClosesABox() {
    QFETCH(QList<QueuedKey>, keys);
    QFETCH(bool, errorReport);
    QFETCH(int, freshKey);
    OpensOnEnter window;
    window.setFocusPolicy(Qt::StrongFocus);
    window.setGeometry(10, 10, 200, 100);
    int opened = 0;
    window.open = [&opened, errorReport] {
      ++opened;
      if (errorReport)
        ShowErrorReport(QStringLiteral("Нет файла"));
      else
        ShowMessage(std::string("Конец Теста"));
    };
    QVERIFY(app_shell::testing::ShowAndActivate(window));
    const ulong from = later;
    ulong last = from;
    for (QueuedKey& key : keys) {
      key.at += from;
      last = std::max(last, key.at);
    }
    later = last + 10'000;
    BoxUnderKeys boxes;
    boxes.whenOpen = [&keys] { app_shell::testing::QueueKeys(keys.mid(1)); };
    boxes.whenSettled = [&] { app_shell::testing::QueueKeys(Strokes({Qt::Key(freshKey)}, last + 300, 40)); };
    app_shell::testing::QueueKeys(keys.mid(0, 1));
    QTRY_VERIFY(app_shell::testing::AllKeysDelivered() && !QApplication::activeModalWidget());
    QCOMPARE(opened, 1);
    QCOMPARE(boxes.texts,
             QStringList{errorReport ? QStringLiteral("Нет файла.") : QStringLiteral("Конец Теста")});
    QCOMPARE(boxes.settled, 1);   // open when every early key had come
    QCOMPARE(boxes.leftOpen, 0);  // and closed by the fresh one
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
