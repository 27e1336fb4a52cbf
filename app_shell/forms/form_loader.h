#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "app_shell/forms/form.h"

namespace app_shell {

// Builds the window from its form description: the window's properties, then each control in order,
// then the properties that name a control (once they all exist), the tab order and the typed control
// lookups, then the event bindings. Strict: an unknown key, kind, property, value type, control name or
// handler throws FormDescriptionError naming the place. Does not run OnCreate.
void LoadForm(TForm& form);
void ApplyFormDescription(TForm& form, const QByteArray& description, const QString& source);

// Creates a form of the class, applies its description and runs its OnCreate handler when one is bound.
template <class FormClass>
std::unique_ptr<FormClass> CreateLoadedForm() {
  auto form = std::make_unique<FormClass>();
  LoadForm(*form);
  Fire(form->OnCreate, form.get());
  return form;
}

}  // namespace app_shell
