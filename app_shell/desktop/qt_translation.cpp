#include "app_shell/desktop/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace app_shell {

bool TranslateQtTexts(const QString& folder) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  // By the file's name, not by the user's locale: the programs speak Russian whatever it is.
  if (!translator->load(QStringLiteral("qtbase_ru"),
                        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder))
    return false;
  QCoreApplication::installTranslator(translator.release());
  return true;
}

}  // namespace app_shell
