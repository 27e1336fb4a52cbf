#pragma once

#include <QString>

namespace app_shell {

// The title of a program whose executable file is named fileName: cut at its first "." and every
// letter after the first in lower case ("REPORT.V2.EXE" gives "Report").
QString TitleFromExecutableName(const QString& fileName);

// The title of this program, from its executable file; the caption of every message box.
QString ApplicationTitle();

}  // namespace app_shell
