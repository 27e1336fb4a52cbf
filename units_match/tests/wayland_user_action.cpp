// What wayland_window_test does in units_match's window: a unit confirmed and a quantity judged against it.

#include "tests/wayland/user_action.h"
#include "units_match/form1.h"

namespace wayland_window {

namespace {

[[maybe_unused]] const bool added = AddUserAction(
    "units_match", {[](app_shell::TForm& form) {
                      Keys(form, {Qt::Key_Down, Qt::Key_Return});  // a unit confirmed
                      Keys(form, {Qt::Key_Down, Qt::Key_Return});  // a quantity judged against it
                    },
                    [](app_shell::TForm& form) {
                      return As<units_match::TForm1>(form).Label4->Caption() == QStringLiteral("Ошибка!");
                    },
                    0});

}  // namespace

}  // namespace wayland_window
