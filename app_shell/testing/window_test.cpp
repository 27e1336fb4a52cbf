/*
 * Sets up the desktop and drives widgets through QTest, so that window tests show, click and type
 * in the same way.
 */
#include "app_shell/testing/window_test.h"

#include "app_shell/application/application.h"

namespace app_shell::testing {

void PrepareDesktop() { ConfigureDesktop(); }

bool ShowAndActivate(QWidget& window) {
  window.show();
  window.activateWindow();
  // False if the window is not active before QTest's timeout, so the caller has to check it.
  return QTest::qWaitForWindowActive(&window);
}

void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TypeCharacter(QWidget* widget, QChar character) {
  // QTest::keyClicks cannot send Cyrillic letters in Qt 6.4.
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

}  // namespace app_shell::testing
