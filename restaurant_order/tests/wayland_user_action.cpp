// What wayland_window_test does in restaurant_order's window: the first course ticked.

#include "restaurant_order/form1.h"
#include "tests/wayland/user_action.h"

namespace wayland_window {

namespace {

[[maybe_unused]] const bool added = AddUserAction(
    "restaurant_order",
    {[](app_shell::TForm& form) { Click(form, As<restaurant_order::TForm1>(form).CheckBox1); },
     [](app_shell::TForm& form) { return As<restaurant_order::TForm1>(form).RadioGroup1->isEnabled(); }, 0});

}  // namespace

}  // namespace wayland_window
