#include "program_forms.h"

#include <QTest>

#include "app_shell/forms/form_loader.h"
#include "color_mixer/form1.h"
#include "logic_quiz/form1.h"
#include "restaurant_order/form1.h"
#include "season_pictures/form1.h"
#include "shape_painter/form1.h"
#include "units_match/form1.h"

namespace program_forms {

namespace {

template <class FormClass>
std::function<std::unique_ptr<app_shell::TForm>()> Creator() {
  return [] { return app_shell::CreateLoadedForm<FormClass>(); };
}

}  // namespace

const std::vector<ProgramForm>& Programs() {
  static const std::vector<ProgramForm> programs{
      {"logic_quiz", Creator<logic_quiz::TForm1>()},
      {"restaurant_order", Creator<restaurant_order::TForm1>()},
      {"color_mixer", Creator<color_mixer::TForm1>()},
      {"units_match", Creator<units_match::TForm1>()},
      {"season_pictures", Creator<season_pictures::TForm1>()},
      {"shape_painter", Creator<shape_painter::TForm1>()},
  };
  return programs;
}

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
