/*
 * Saves the whole primary screen as a PNG named from QTest's current function and data tag, so it
 * must run while that test is still current.
 */
#include "failure_screenshot.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace x11_input {

void KeepScreenOnFailure() {
  const QString folder = qEnvironmentVariable("X11_DESKTOP_EVIDENCE");
  if (folder.isEmpty() || !QTest::currentTestFailed()) return;
  QString name = QString::fromLatin1(QTest::currentTestFunction());
  // The tag is null for a test without data rows.
  if (const char* tag = QTest::currentDataTag()) name += QLatin1Char('-') + QString::fromUtf8(tag);
  QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name +
                                                       QStringLiteral(".png"));
}

}  // namespace x11_input
