#include "tests/wayland/user_action.h"

#include <QTest>
#include <utility>

#include "tests/support/program_facts.h"

namespace wayland_window {

bool AddUserAction(const char* program, UserAction action) {
  return program_facts::ProgramFacts<UserAction>::Add(program, std::move(action));
}

const UserAction* UserActionOf(const QString& program) {
  return program_facts::ProgramFacts<UserAction>::Of(program);
}

void Click(app_shell::TForm& form, QWidget* control) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(&form, control->rect().center()));
}

void Keys(app_shell::TForm& form, std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) QTest::keyClick(form.windowHandle(), key);
}

}  // namespace wayland_window
