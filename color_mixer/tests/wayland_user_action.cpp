// What wayland_window_test does in color_mixer's window: End on the red bar.

#include "color_mixer/form1.h"
#include "tests/wayland/user_action.h"

namespace wayland_window {

namespace {

[[maybe_unused]] const bool added =
    AddUserAction("color_mixer", {[](app_shell::TForm& form) { Keys(form, {Qt::Key_End}); },
                                  [](app_shell::TForm& form) {
                                    auto& mixer = As<color_mixer::TForm1>(form);
                                    return mixer.RedBar->Position() == 255 &&
                                           mixer.RedLabel->Caption() == QStringLiteral("255");
                                  },
                                  0});

}  // namespace

}  // namespace wayland_window
