// What the shell knows of the desktop a program starts on, asked as a program asks it: Qt started on the
// platform the shell chooses. Prints one line, "x11=1 wayland=0 gnome=1 qt_draws_title_bars=0".

#include <cstdio>
#include <utility>

#include "app_shell/desktop/desktop_connection.h"
#include "app_shell/desktop/desktop_kind.h"

int main(int argc, char** argv) {
  std::unique_ptr<QApplication> application = app_shell::ConnectToDesktop(argc, argv);
  std::printf("x11=%d wayland=%d gnome=%d qt_draws_title_bars=%d\n", app_shell::OnX11(),
              app_shell::OnWayland(), app_shell::OnGnome(), app_shell::QtDrawsTitleBars());
  app_shell::DisconnectFromDesktop(std::move(application));
  return 0;
}
