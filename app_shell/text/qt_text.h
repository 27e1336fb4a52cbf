#pragma once

// A text of the plain logic, UTF-8, as Qt shows it.

#include <QString>
#include <string_view>

namespace app_shell {

inline QString QtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace app_shell
