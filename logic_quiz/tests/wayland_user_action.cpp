// What wayland_window_test does in logic_quiz's window: the fifth answer, which grades the test and shows the
// end message.

#include "logic_quiz/form1.h"
#include "tests/wayland/user_action.h"

namespace wayland_window {

namespace {

[[maybe_unused]] const bool added = AddUserAction(
    "logic_quiz",
    {[](app_shell::TForm& form) { Click(form, As<logic_quiz::TForm1>(form).RadioGroup5->Item(1)); },
     [](app_shell::TForm& form) { return As<logic_quiz::TForm1>(form).RadioGroup5->ItemIndex() == 1; }, 1});

}  // namespace

}  // namespace wayland_window
