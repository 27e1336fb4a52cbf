#include "app_shell/application/application.h"
#include "logic_quiz/form1.h"

int main(int, char* argv[]) {
  using app_shell::Application;
  Application.Initialize(argv[0], DESKTOP_FILE_NAME);
  Application.CreateForm(logic_quiz::Form1);
  return Application.Run();
}
