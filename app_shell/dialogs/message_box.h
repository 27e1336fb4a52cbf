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

// Loads what a program's first box would load before it shows: the fonts of its caption, text and button,
// with the glyphs of Russian texts. That takes about 2 ms (7 M instructions) of the box's answer; call it
// once the program's window is on the screen.
void PrepareMessageBoxes();

}  // namespace app_shell
