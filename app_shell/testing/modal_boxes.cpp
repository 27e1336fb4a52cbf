/*
 * Polls every 5 ms for an active modal message box. A box's exec() runs an event loop of its own,
 * so the timer still fires while the code that opened the box waits in it.
 */
#include "app_shell/testing/modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace app_shell::testing {

ModalBoxes::ModalBoxes(int closeKey) : closeKey_(closeKey) {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &ModalBoxes::Poll);
  timer_.start();
}

void ModalBoxes::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  SeenBox seen{box->windowTitle(),   box->text(), box->icon(), {}, box->frameGeometry().center(),
               box->windowModality()};
  for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text());
  // Stored before the callback runs, which can therefore find this box in Seen().
  seen_.push_back(seen);
  if (whileOpen) whileOpen();
  QTest::keyClick(box, static_cast<Qt::Key>(closeKey_));
}

}  // namespace app_shell::testing
