/*
 * Initialises the application, creates the painter window through Form1 and returns the result of
 * Run.
 */
#include "app_shell/application/application.h"
#include "shape_painter/form1.h"

int main(int, char* argv[]) {
  using app_shell::Application;
  Application.Initialize(argv[0], DESKTOP_FILE_NAME);
  Application.CreateForm(shape_painter::Form1);
  return Application.Run();
}
