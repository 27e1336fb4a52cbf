#include "app_shell/core/error_text.h"

namespace app_shell {

std::string ErrorReportText(const std::string& message) {
  // The last byte of a multi-byte UTF-8 character is 0x80..0xBF, above "." like the character itself.
  if (message.empty() || static_cast<unsigned char>(message.back()) <= static_cast<unsigned char>('.')) {
    return message;
  }
  return message + ".";
}

}  // namespace app_shell
