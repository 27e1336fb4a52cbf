#pragma once

// The modal boxes of the shell: ShowMessage and the error report.

#include <QString>
#include <string>

namespace app_shell {

// A modal box with the application title, the text, one "OK" button (default and cancel), no icon,
// centred on the screen. Returns when the user closes it.
void ShowMessage(const QString& text);
void ShowMessage(const std::string& text);

// The report of an error that escaped a handler: the message by the error-report rule, a stop icon, "OK".
void ShowErrorReport(const QString& message);

}  // namespace app_shell
