#pragma once

// Random-event runs: a seeded stream of real mouse and key events on a program's window, with the rules of
// the shell and of the program checked after every event. Each program's own
// <program>/tests/random_events.cpp says how the program starts and what its window may show.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app_shell/forms/form.h"
#include "app_shell/forms/form_loader.h"
#include "app_shell/testing/modal_boxes.h"

namespace random_events {

using Boxes = std::vector<app_shell::testing::SeenBox>;

// One run of a program, from its start: its window and what its rules let the window show.
class ProgramRun {
 public:
  virtual ~ProgramRun() = default;
  virtual app_shell::TForm& Window() = 0;
  // Called after every event with the boxes that opened during it (each was closed with Enter). Empty when
  // the window and the boxes show what the program's rules can produce; otherwise what is wrong.
  virtual QString Check(const Boxes& boxes) = 0;
};

// A run of a program whose window is of the class Form, created from its description as the program does.
template <class Form>
class FormRun : public ProgramRun {
 public:
  app_shell::TForm& Window() override { return *form; }

 protected:
  std::unique_ptr<Form> form = app_shell::CreateLoadedForm<Form>();
};

struct Program {
  const char* name;
  std::function<std::unique_ptr<ProgramRun>()> start;
};

template <class Run>
Program ProgramOf(const char* name) {
  return {name, [] { return std::make_unique<Run>(); }};
}

// The program of this test: defined once, in the program's own file.
Program ProgramUnderTest();

// Sends `events` events drawn from `seed` and checks after each one. Empty when every check held;
// otherwise what failed, after which event, and the events before it. Closing the window by its close
// button ends the program: the run goes on with a fresh start.
QString RunRandomEvents(const Program& program, std::uint64_t seed, int events);

}  // namespace random_events
