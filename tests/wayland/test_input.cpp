// Linked into a program's executable beside its own main() for the Wayland run test. A headless weston
// has no input devices, and on Wayland nothing outside a client can give it input; so this part of the
// process takes the test's requests on standard input, one a line, and turns each into real Qt events on
// the main window's Wayland QWindow:
//   click NAME  a left click in the middle of the main window's control of that name
//   close       the window's close request, which Qt makes of a compositor's close or of a click on the
//               close box of the frame it draws itself
// Each is answered on standard output with "done" or with what went wrong.

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app_shell/forms/form.h"

namespace {

app_shell::TForm* MainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<app_shell::TForm*>(window); form && form->isVisible()) return form;
  return nullptr;
}

QByteArray Carry(const QByteArray& request) {
  app_shell::TForm* window = MainWindow();
  if (!window || !window->windowHandle()) return "no main window";
  if (request == "close") {
    window->windowHandle()->close();
    return "done";
  }
  if (request.startsWith("click ")) {
    auto* control = window->findChild<QWidget*>(QString::fromUtf8(request.mid(6)));
    if (!control) return "no control " + request.mid(6);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
    return "done";
  }
  return "unknown request " + request;
}

void CarryWhatArrives(QSocketNotifier* input) {
  static QByteArray pending;
  char buffer[256];
  const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
  if (count <= 0) {
    input->setEnabled(false);  // the test closed its end
    return;
  }
  pending.append(buffer, count);
  for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
    const QByteArray request = pending.left(end);
    pending.remove(0, end + 1);
    std::printf("%s\n", Carry(request).constData());
    std::fflush(stdout);
  }
}

void TakeRequests() {
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
  QObject::connect(input, &QSocketNotifier::activated, qApp, [input] { CarryWhatArrives(input); });
}

// Once the event loop runs, that is once the program has shown its window.
void StartTakingRequests() { QTimer::singleShot(0, qApp, TakeRequests); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartTakingRequests)
