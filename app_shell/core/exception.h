#pragma once

#include <stdexcept>

namespace app_shell {

// An error raised by the shell inside a handler (a picture that cannot be loaded, ...). The message
// is UTF-8 text, shown by the error report.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app_shell
