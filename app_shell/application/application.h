#pragma once

#include <QApplication>
#include <memory>
#include <type_traits>

#include "app_shell/forms/form.h"
#include "app_shell/forms/form_loader.h"

namespace app_shell {

// The application object of a program: start-up, the main window and the event loop.
class TApplication {
 public:
  TApplication() = default;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  ~TApplication();

  // Starts Qt with the program's path only: no command-line option reaches Qt or the program.
  // desktopFileName: the program's reverse-DNS desktop id, which ties its windows to its menu entry.
  void Initialize(const char* programPath, const char* desktopFileName = nullptr);

  // Creates the form, applies its description and runs its OnCreate handler. The first form created is the
  // main window. A description that cannot be applied stops the start-up with a message naming the place.
  template <class FormClass>
  void CreateForm(FormClass*& form) {
    static_assert(std::is_base_of_v<TForm, FormClass>);
    try {
      auto created = std::make_unique<FormClass>();
      LoadForm(*created);
      form = created.get();
      Adopt(std::move(created));
    } catch (const FormDescriptionError& error) {
      ReportStartupFailure(error);
    }
  }

  // Shows the main window and runs the event loop until it closes; the program's exit code.
  int Run();

 private:
  void Adopt(std::unique_ptr<TForm> form);
  void ReportStartupFailure(const FormDescriptionError& error);

  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<TForm> mainForm_;
  bool startupFailed_ = false;
};

extern TApplication Application;

// What every program and every window test shares: the widget style, the palette, the locale's decimal
// separator for FloatToStr and what a screen reader is told of the windows.
void ConfigureDesktop();

}  // namespace app_shell
