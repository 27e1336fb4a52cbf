/*
 * Sets up the application, creates the units test window, then exits with Run's result.
 */
#include "app_shell/application/application.h"
#include "units_match/form1.h"

int main(int, char* argv[]) {
  using app_shell::Application;
  Application.Initialize(argv[0], DESKTOP_FILE_NAME);
  Application.CreateForm(units_match::Form1);
  return Application.Run();
}
