#pragma once

// The window of each program of lists/programs, created and loaded as the program creates it, for checks over
// every window.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app_shell/forms/form.h"

namespace program_forms {

struct ProgramForm {
  const char* program;
  std::function<std::unique_ptr<app_shell::TForm>()> create;
};

const std::vector<ProgramForm>& Programs();

// The window of the program of that name; none for an unknown name.
std::unique_ptr<app_shell::TForm> Create(const QString& program);

// For a table of cases, one row for each program, its name in the column "program".
void AddProgramRows();

}  // namespace program_forms
