// What wayland_window_test does in season_pictures' window: summer, from the pictures beside the program (the
// test's working directory).

#include "season_pictures/form1.h"
#include "tests/wayland/user_action.h"

namespace wayland_window {

namespace {

[[maybe_unused]] const bool added = AddUserAction(
    "season_pictures",
    {[](app_shell::TForm& form) { Click(form, As<season_pictures::TForm1>(form).RadioGroup1->Item(2)); },
     [](app_shell::TForm& form) {
       return !As<season_pictures::TForm1>(form).Image1->Picture()->Image().isNull();
     },
     0});

}  // namespace

}  // namespace wayland_window
