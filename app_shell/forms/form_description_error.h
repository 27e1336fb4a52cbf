#pragma once

#include <QString>
#include <stdexcept>

namespace app_shell {

// A form description that cannot be applied: an unknown kind, property, value, control or handler.
// The message names the description, the form and the place.
class FormDescriptionError : public std::runtime_error {
 public:
  explicit FormDescriptionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace app_shell
