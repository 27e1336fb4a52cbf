#pragma once

// The control kinds a form description may name. This table is the one registration of a kind: the build
// reads it to type each form's control fields and the kinds that form creates, and generates from it the
// factory of every kind (control_factory.h). Qt Core only, for that generator.

#include <QString>
#include <vector>

namespace app_shell {

struct ControlKind {
  const char* name;    // as descriptions name it, and the C++ class in namespace app_shell: "TLabel"
  const char* header;  // the header that declares the class: "app_shell/controls/label.h"
};

const std::vector<ControlKind>& ControlKinds();

// The registered kind of that name; nullptr for an unknown one.
const ControlKind* FindControlKind(const QString& name);

// The names of the registered kinds in alphabetical order, for error messages.
QString KnownControlKinds();

}  // namespace app_shell
