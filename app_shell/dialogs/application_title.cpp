/*
 * Makes a program's title from its executable's file name, with the directories removed first.
 */
#include "app_shell/dialogs/application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace app_shell {

QString TitleFromExecutableName(const QString& fileName) {
  QString title = fileName.section(QLatin1Char('.'), 0, 0);
  // A name that starts with a dot has nothing before it and gives an empty title.
  if (title.isEmpty()) return title;
  return title.left(1) + title.mid(1).toLower();
}

QString ApplicationTitle() {
  return TitleFromExecutableName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

}  // namespace app_shell
