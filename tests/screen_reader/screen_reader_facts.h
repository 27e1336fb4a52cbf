#pragma once

// What screen_reader_test checks of each program's own window: its accessible name, the labels of its
// controls, the message box it opens and the checks of its own; each program's own
// <program>/tests/screen_reader_facts.cpp adds them with AddScreenReaderFacts.

#include <QAccessible>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app_shell/forms/form.h"

namespace screen_reader {

// A label and the control it describes, by their names in the form description; row names the case.
struct LabelledControl {
  QString row;
  QString label;
  QString control;
};

// What opens one message box in the window, and the text the box shows.
struct MessageBoxOpened {
  std::function<void(app_shell::TForm&)> open;
  QString text;
};

// A check of the program's own, with QtTest's macros; name names its case.
struct Check {
  const char* name;
  std::function<void()> run;
};

struct ScreenReaderFacts {
  QString windowName;  // as a screen reader hears it: the caption, then the program's name
  std::vector<LabelledControl> labels;
  std::optional<MessageBoxOpened> messageBox;
  std::vector<Check> checks;
};

// Adds the program's facts; returns true, for a namespace-scope initialiser.
bool AddScreenReaderFacts(const char* program, ScreenReaderFacts facts);
// The facts added for the program, or null.
const ScreenReaderFacts* ScreenReaderFactsOf(const QString& program);

// The program's window, shown and active; the test stops if it does not open.
std::unique_ptr<app_shell::TForm> Open(const QString& program);
QAccessibleInterface* Accessible(QObject* object);
bool Related(QObject* from, QAccessible::Relation relation, QObject* to);
// A key pressed in the widget that has the focus.
void Key(Qt::Key key);

}  // namespace screen_reader
