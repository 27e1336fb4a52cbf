/*
 * Ties each program's name to a function that creates its form, so tests can run over the programs
 * by name. The table is built once, on first use, and shared by lookup and test rows.
 */
#include "program_forms.h"

#include <QTest>
#include <iterator>
#include <utility>

#include "app_shell/forms/form_loader.h"
#include "tests/support/program_list.h"

namespace program_forms {

namespace {

// Names and classes are paired by position; this catches a differing length, not a differing
// order.
static_assert(std::size(kProgramNames) == std::tuple_size_v<ProgramFormClasses>);

template <class FormClass>
std::function<std::unique_ptr<app_shell::TForm>()> Creator() {
  return [] { return app_shell::CreateLoadedForm<FormClass>(); };
}

template <std::size_t... Index>
std::vector<ProgramForm> ListedPrograms(std::index_sequence<Index...>) {
  // Expands to one entry per index, in list order.
  return {{kProgramNames[Index], Creator<std::tuple_element_t<Index, ProgramFormClasses>>()}...};
}

}  // namespace

const std::vector<ProgramForm>& Programs() {
  static const std::vector<ProgramForm> programs =
      ListedPrograms(std::make_index_sequence<std::tuple_size_v<ProgramFormClasses>>());
  return programs;
}

// Gives null for a name not in the list.
std::unique_ptr<app_shell::TForm> Create(const QString& program) {
  for (const ProgramForm& form : Programs())
    if (program == QLatin1String(form.program)) return form.create();
  return nullptr;
}

void AddProgramRows() {
  QTest::addColumn<QString>("program");
  for (const ProgramForm& form : Programs()) QTest::newRow(form.program) << QString::fromLatin1(form.program);
}

}  // namespace program_forms
