/*
 * Builds one xdotool command line per action and blocks until that process exits.
 */
#include "x11_input.h"

#include <QProcess>

namespace x11_input {

namespace {

bool Xdotool(const QStringList& arguments) {
  // A failed start (-2) or a crash (-1) also gives false.
  return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList MoveTo(QPoint global) {
  // --sync waits for the pointer to move, so a click chained after it lands there.
  return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
          QString::number(global.y())};
}

}  // namespace

bool Click(const QWidget& widget) {
  return Xdotool(MoveTo(widget.mapToGlobal(widget.rect().center()))
                 << QStringLiteral("click") << QStringLiteral("1"));
}

bool MovePointer(QPoint global) { return Xdotool(MoveTo(global)); }

}  // namespace x11_input
