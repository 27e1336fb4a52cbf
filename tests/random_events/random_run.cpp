#include "random_run.h"

#include <QApplication>
#include <QRadioButton>
#include <deque>

#include "app_shell/controls/list_box.h"
#include "app_shell/controls/radio_group.h"
#include "app_shell/controls/scroll_bar.h"
#include "app_shell/testing/window_test.h"
#include "tests/random_events/random_actions.h"

namespace random_events {

namespace {

// How many of the events before a failure its report lists.
constexpr std::size_t kEventsReported = 15;

// What the shell promises whatever the program: no window stays open beside the main window, the focus
// stays in it, and every control's state is within its range.
QString ShellCheck(const QWidget& window) {
  for (const QWidget* topLevel : QApplication::topLevelWidgets()) {
    if (topLevel != &window && topLevel->isVisible())
      return QStringLiteral("a %1 \"%2\" stayed open")
          .arg(QLatin1String(topLevel->metaObject()->className()), topLevel->windowTitle());
  }
  if (const QWidget* focused = QApplication::focusWidget(); focused && focused->window() != &window)
    return QStringLiteral("the focus left the window, to %1")
        .arg(QLatin1String(focused->metaObject()->className()));
  for (const auto* group : window.findChildren<app_shell::TRadioGroup*>()) {
    for (int i = 0; group->Item(i); ++i) {
      if (group->Item(i)->isChecked() != (i == group->ItemIndex()))
        return QStringLiteral("%1 has ItemIndex %2 but item %3 %4 checked")
            .arg(group->objectName())
            .arg(group->ItemIndex())
            .arg(i)
            .arg(group->Item(i)->isChecked() ? "is" : "is not");
    }
  }
  for (const auto* list : window.findChildren<app_shell::TListBox*>()) {
    if (list->ItemIndex() < -1 || list->ItemIndex() >= list->count())
      return QStringLiteral("%1 has ItemIndex %2 of %3 items")
          .arg(list->objectName())
          .arg(list->ItemIndex())
          .arg(list->count());
  }
  for (const auto* bar : window.findChildren<app_shell::TScrollBar*>()) {
    if (bar->Position() < bar->Min() || bar->Position() > bar->Max())
      return QStringLiteral("%1 stands at %2, outside %3..%4")
          .arg(bar->objectName())
          .arg(bar->Position())
          .arg(bar->Min())
          .arg(bar->Max());
  }
  return {};
}

std::unique_ptr<ProgramRun> Start(const Program& program) {
  auto run = program.start();
  if (!app_shell::testing::ShowAndActivate(run->Window())) return nullptr;
  return run;
}

}  // namespace

QString RunRandomEvents(const Program& program, std::uint64_t seed, int events) {
  ActionSource source(seed);
  app_shell::testing::ModalBoxes boxes;
  std::deque<QString> recent;
  auto failure = [&](int event, const QString& what) {
    QString report =
        QStringLiteral(
            "%1, RANDOM_EVENTS_SEED=%2, after event %3 of %4: %5\nThe events before it, the last one last:")
            .arg(QLatin1String(program.name))
            .arg(seed)
            .arg(event + 1)
            .arg(events)
            .arg(what);
    for (const QString& description : recent) report += QStringLiteral("\n  ") + description;
    return report;
  };

  std::unique_ptr<ProgramRun> run = Start(program);
  if (!run) return failure(-1, QStringLiteral("the window did not become active"));
  for (int event = 0; event < events; ++event) {
    app_shell::TForm& window = run->Window();
    const Action action = source.Next(window);
    recent.push_back(action.description);
    if (recent.size() > kEventsReported) recent.pop_front();
    boxes.Clear();
    action.send(*window.windowHandle());
    QCoreApplication::processEvents();

    if (!window.isVisible()) {
      if (!action.mayClose) return failure(event, QStringLiteral("the window closed"));
      // The close button ended the program; the next events go to a fresh start of it.
      run.reset();
      run = Start(program);
      if (!run) return failure(event, QStringLiteral("the window did not become active after a restart"));
      recent.push_back(QStringLiteral("(the program started again)"));
      continue;
    }
    QString wrong = ShellCheck(window);
    if (wrong.isEmpty()) wrong = run->Check(boxes.Seen());
    if (!wrong.isEmpty()) return failure(event, wrong);
  }
  return {};
}

}  // namespace random_events
