/*
 * Each handler appends its name and its sender's object name to one shared log, so a test can read
 * both which handlers ran and in what order. Two switches, set beforehand, make a click throw or a
 * key press be consumed.
 */
#pragma once

#include <QStringList>
#include <stdexcept>

#include "app_shell/controls/control_factory.h"
#include "app_shell/forms/form.h"

namespace app_shell::testing {

// A form that builds controls of every kind and records which handler ran for which control, for the
// shell's own tests.
class TestForm : public TForm {
  Q_OBJECT

 public:
  explicit TestForm(QString description = QStringLiteral(":/fixtures/all_kinds.json"))
      : TForm(std::move(description)) {}

  TControl* CreateControl(const QString& kind) override { return app_shell::CreateControl(kind, this); }

  Q_INVOKABLE void FormCreate(TObject* Sender) {
    calls.append(QStringLiteral("FormCreate(%1)").arg(Sender->objectName()));
  }
  Q_INVOKABLE void Clicked(TObject* Sender) {
    calls.append(QStringLiteral("Clicked(%1)").arg(Sender->objectName()));
    // Thrown after the log entry, so a failing click still shows in calls.
    if (!failWith.empty()) throw std::runtime_error(failWith);
  }
  Q_INVOKABLE void KeyPressed(TObject* Sender, char16_t& Key) {
    calls.append(QStringLiteral("KeyPressed(%1, %2)").arg(Sender->objectName()).arg(static_cast<int>(Key)));
    // Key is a reference, so the caller sees the zero; the log keeps the original code, such as 65
    // for 'A'.
    if (consumeKeys) Key = 0;
  }
  Q_INVOKABLE void TakesNothing() {}
  Q_INVOKABLE int ReturnsValue(TObject*) { return 0; }

  QStringList calls;
  std::string failWith;
  bool consumeKeys = false;
};

}  // namespace app_shell::testing
