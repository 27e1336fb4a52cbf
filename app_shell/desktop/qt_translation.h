#pragma once

// Qt's own texts (a scroll bar's context menu, the standard buttons of its dialogs) in Russian, as every
// text of the programs is, whatever the user's locale. The programs' own texts are given, not translated,
// so they stay exactly as they are.

#include <QString>

namespace app_shell {

// Installs Qt's Russian translation, qtbase_ru.qm (Debian's qt6-translations-l10n), from `folder`, Qt's
// translations folder when none is given. False when it cannot be read: Qt's texts then stay English and
// the program goes on, silently, since it has lost nothing of its own (the package depends on the
// translations, so an installed program always has them).
bool TranslateQtTexts(const QString& folder = {});

}  // namespace app_shell
