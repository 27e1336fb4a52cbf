#include "tests/screen_reader/screen_reader_facts.h"

#include <QApplication>
#include <QTest>
#include <utility>

#include "app_shell/testing/window_test.h"
#include "tests/support/program_facts.h"
#include "tests/support/program_forms.h"

namespace screen_reader {

bool AddScreenReaderFacts(const char* program, ScreenReaderFacts facts) {
  return program_facts::ProgramFacts<ScreenReaderFacts>::Add(program, std::move(facts));
}

const ScreenReaderFacts* ScreenReaderFactsOf(const QString& program) {
  return program_facts::ProgramFacts<ScreenReaderFacts>::Of(program);
}

std::unique_ptr<app_shell::TForm> Open(const QString& program) {
  auto form = program_forms::Create(program);
  if (!app_shell::testing::ShowAndActivate(*form)) qFatal("%s did not open", qPrintable(program));
  return form;
}

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

bool Related(QObject* from, QAccessible::Relation relation, QObject* to) {
  for (const auto& [other, kind] : Accessible(from)->relations(relation))
    if (other->object() == to) return true;
  return false;
}

void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

}  // namespace screen_reader
