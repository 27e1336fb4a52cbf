#pragma once

// The modal boxes of the shell: ShowMessage and the error report.

#include <QString>
#include <QWidget>
#include <string>

namespace app_shell {

// A modal box with the application title, the text, one "OK" button (default and cancel), no icon,
// centred on the screen. Returns when the user closes it.
void ShowMessage(const QString& text);
void ShowMessage(const std::string& text);

// The report of an error that escaped a handler: the message by the error-report rule, a stop icon, "OK".
void ShowErrorReport(const QString& message);

// Loads what a program's first box would load before it shows: the fonts of its caption, text and button,
// with the glyphs of Russian texts (about 2 ms, 7 M instructions, of the box's answer, the first call only);
// and builds the next box, hidden, for `owner`, the window it is most likely asked from. Call it once the
// program's window is on the screen.
void PrepareMessageBoxes(QWidget& owner);

}  // namespace app_shell
