#include "tests/wayland/user_action.h"

#include <QTest>
#include <map>
#include <string>
#include <utility>

namespace wayland_window {

namespace {

std::map<std::string, UserAction>& Added() {
  static std::map<std::string, UserAction> actions;
  return actions;
}

}  // namespace

bool AddUserAction(const char* program, UserAction action) {
  Added().insert_or_assign(program, std::move(action));
  return true;
}

const UserAction* UserActionOf(const QString& program) {
  const auto found = Added().find(program.toStdString());
  return found == Added().end() ? nullptr : &found->second;
}

void Click(app_shell::TForm& form, QWidget* control) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(&form, control->rect().center()));
}

void Keys(app_shell::TForm& form, std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) QTest::keyClick(form.windowHandle(), key);
}

}  // namespace wayland_window
