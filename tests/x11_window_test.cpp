// What only a real X11 desktop with a window manager shows: the outer frame geometry, focus and keys
// through the X server, and a message box centred on the screen.

#include <QScreen>
#include <QTest>

#include "app_shell/form_loader.h"
#include "app_shell/message_box.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"
#include "logic_quiz/form1.h"

class X11WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    app_shell::testing::PrepareDesktop();
  }

  void outerGeometryIsTheDescribedOne() {
    auto form = app_shell::CreateLoadedForm<logic_quiz::TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    // The window manager's frame goes around the described client area; its top-left is at 192,107.
    QTRY_COMPARE(form->frameGeometry().topLeft(), QPoint(192, 107));
    QCOMPARE(form->geometry().size(), QSize(920, 453));
    QVERIFY(form->frameGeometry().height() > 453);
    QCOMPARE(form->Width(), 928);
    QCOMPARE(form->Height(), 480);
    // A size the user chooses later stays, and the outer size read by a program follows it.
    form->resize(700, 300);
    QTRY_COMPARE(form->geometry().size(), QSize(700, 300));
    QTest::qWait(200);
    QCOMPARE(form->geometry().size(), QSize(700, 300));
    QCOMPARE(form->Width(), 708);
    QCOMPARE(form->Height(), 327);
  }

  void keysThroughTheServer() {
    auto form = app_shell::CreateLoadedForm<logic_quiz::TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    QTRY_COMPARE(QApplication::focusWidget(), form->BitBtn1);
    QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(form->isVisible());
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!form->isVisible());
  }

  void messageBoxStandsInTheMiddleOfTheScreen() {
    auto form = app_shell::CreateLoadedForm<logic_quiz::TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    app_shell::testing::ModalBoxes boxes;
    QRect boxFrame;
    boxes.whileOpen = [&] {
      // Give the window manager time to frame and place the box.
      QTest::qWait(300);
      boxFrame = QApplication::activeModalWidget()->frameGeometry();
    };
    app_shell::ShowMessage(QStringLiteral("Конец Теста"));
    QCOMPARE(boxes.Seen().size(), size_t(1));
    const QPoint offCentre = boxFrame.center() - QApplication::primaryScreen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
  }
};

QTEST_MAIN(X11WindowTest)
#include "x11_window_test.moc"
