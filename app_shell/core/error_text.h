#pragma once

// The text of the shell's error report: plain C++, works on UTF-8 text.

#include <string>

namespace app_shell {

// The message with "." appended when the code of its last character is above that of ".".
// An empty message, or one ending in ".", "!", ",", a space or another lower code, stays as it is.
std::string ErrorReportText(const std::string& message);

}  // namespace app_shell
