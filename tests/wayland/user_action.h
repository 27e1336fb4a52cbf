#pragma once

// What a user does in a program's window and what its handler shows for it, for wayland_window_test: each
// program's own <program>/tests/wayland_user_action.cpp adds its one with AddUserAction.

#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <initializer_list>

#include "app_shell/forms/form.h"

namespace wayland_window {

struct UserAction {
  std::function<void(app_shell::TForm&)> act;
  std::function<bool(app_shell::TForm&)> handled;
  std::size_t messageBoxes;  // the boxes it opens, each closed with Enter
};

// Adds the program's action; returns true, for a namespace-scope initialiser.
bool AddUserAction(const char* program, UserAction action);
// The action added for the program, or null.
const UserAction* UserActionOf(const QString& program);

// A real click in the middle of the control, sent to the Wayland window that holds it.
void Click(app_shell::TForm& form, QWidget* control);
void Keys(app_shell::TForm& form, std::initializer_list<Qt::Key> keys);

template <class FormClass>
FormClass& As(app_shell::TForm& form) {
  return static_cast<FormClass&>(form);
}

}  // namespace wayland_window
