// What wayland_window_test does in season_pictures' window: summer, from the pictures beside the program in
// its build folder.

#include <QDir>

#include "season_pictures/form1.h"
#include "tests/wayland/user_action.h"

namespace wayland_window {

namespace {

// Summer's picture, as the program run in its build folder finds it there.
void ClickSummer(app_shell::TForm& form) {
  QDir::setCurrent(QStringLiteral(PROGRAMS_BUILD_DIR "/season_pictures"));
  Click(form, As<season_pictures::TForm1>(form).RadioGroup1->Item(2));
}

[[maybe_unused]] const bool added = AddUserAction(
    "season_pictures", {ClickSummer,
                        [](app_shell::TForm& form) {
                          return !As<season_pictures::TForm1>(form).Image1->Picture()->Image().isNull();
                        },
                        0});

}  // namespace

}  // namespace wayland_window
