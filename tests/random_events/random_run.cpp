#include "random_run.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <deque>
#include <random>

#include "app_shell/bit_btn.h"
#include "app_shell/list_box.h"
#include "app_shell/radio_group.h"
#include "app_shell/scroll_bar.h"
#include "app_shell/testing/window_test.h"

namespace random_events {

namespace {

// How many of the events before a failure its report lists.
constexpr std::size_t kEventsReported = 15;

// One user action on the window, ready to send.
struct Action {
  QString description;
  std::function<void(QWindow&)> send;
  // Only these may close the window: a click released on the close button, and Enter or Space while the
  // close button has the focus. Escape never closes it.
  bool mayClose = false;
};

bool IsCloseButton(const QWidget* widget) {
  const auto* button = qobject_cast<const app_shell::TBitBtn*>(widget);
  return button && button->Kind() == app_shell::bkClose;
}

// The control a widget belongs to, by its name in the form description ("RadioGroup2 item 1").
QString Describe(const QWidget* widget, const QWidget& window) {
  if (!widget || widget == &window) return QStringLiteral("the window");
  if (auto* group = qobject_cast<const app_shell::TRadioGroup*>(widget->parentWidget())) {
    for (int i = 0; group->Item(i); ++i)
      if (group->Item(i) == widget) return QStringLiteral("%1 item %2").arg(group->objectName()).arg(i);
  }
  for (const QWidget* named = widget; named && named != &window; named = named->parentWidget())
    if (!named->objectName().isEmpty()) return named->objectName();
  return QString::fromLatin1(widget->metaObject()->className());
}

struct Key {
  Qt::Key key;
  const char* text;
  const char* name;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The keys of the keyboard that move, confirm or leave; Enter also from the number pad, as "\r" as well.
const Key kNamedKeys[] = {
    {Qt::Key_Up, "", "Up"},
    {Qt::Key_Down, "", "Down"},
    {Qt::Key_Left, "", "Left"},
    {Qt::Key_Right, "", "Right"},
    {Qt::Key_Home, "", "Home"},
    {Qt::Key_End, "", "End"},
    {Qt::Key_PageUp, "", "PageUp"},
    {Qt::Key_PageDown, "", "PageDown"},
    {Qt::Key_Return, "\r", "Enter"},
    {Qt::Key_Enter, "\r", "Enter on the number pad", Qt::KeypadModifier},
    {Qt::Key_Tab, "\t", "Tab"},
    {Qt::Key_Backtab, "", "Shift+Tab", Qt::ShiftModifier},
    {Qt::Key_Space, " ", "Space"},
    {Qt::Key_Escape, "\x1b", "Escape"},
    {Qt::Key_Backspace, "\b", "Backspace"},
};

const QString kLatin = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,-");
const QString kCyrillic =
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

// Draws the actions of a run from its seed: clicks, double clicks and drags at random points of random
// controls, the named keys, Latin and Cyrillic characters, and now and then a new size of the window, as
// its frame is dragged.
class ActionSource {
 public:
  explicit ActionSource(std::uint64_t seed) : random_(seed) {}

  Action Next(QWidget& window) {
    const int kind = Below(100);
    if (kind < 35) return Click(window);
    if (kind < 40) return DoubleClick(window);
    if (kind < 48) return Drag(window);
    if (kind < 78) return NamedKey(window);
    if (kind < 98) return Character(window, Below(2) == 0 ? kLatin : kCyrillic);
    return Resize();
  }

 private:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  // A point of a random control (or of the window itself), in the window's coordinates.
  QPoint PointIn(QWidget& window) {
    QList<QWidget*> widgets{&window};
    for (QWidget* child : window.findChildren<QWidget*>())
      if (child->isVisible() && !child->rect().isEmpty()) widgets.append(child);
    QWidget* widget = widgets[Below(static_cast<int>(widgets.size()))];
    const QPoint point = widget->mapTo(&window, QPoint(Below(widget->width()), Below(widget->height())));
    return QPoint(std::clamp(point.x(), 0, window.width() - 1),
                  std::clamp(point.y(), 0, window.height() - 1));
  }

  QString At(const QWidget& window, QPoint point) {
    return QStringLiteral("(%1, %2) on %3")
        .arg(point.x())
        .arg(point.y())
        .arg(Describe(window.childAt(point), window));
  }

  Action Click(QWidget& window) {
    const QPoint point = PointIn(window);
    return {QStringLiteral("click at ") + At(window, point),
            [point](QWindow& target) { QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, point); },
            IsCloseButton(window.childAt(point))};
  }

  Action DoubleClick(QWidget& window) {
    const QPoint point = PointIn(window);
    return {QStringLiteral("double click at ") + At(window, point),
            [point](QWindow& target) { QTest::mouseDClick(&target, Qt::LeftButton, Qt::NoModifier, point); },
            IsCloseButton(window.childAt(point))};
  }

  // Pressed at one point, moved in a few steps and released at another.
  Action Drag(QWidget& window) {
    const QPoint from = PointIn(window);
    const QPoint to = PointIn(window);
    const int steps = 1 + Below(4);
    return {QStringLiteral("drag from %1 to %2").arg(At(window, from), At(window, to)),
            [from, to, steps](QWindow& target) {
              QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, from);
              for (int step = 1; step <= steps; ++step)
                QTest::mouseMove(&target, from + (to - from) * step / steps);
              QTest::mouseRelease(&target, Qt::LeftButton, Qt::NoModifier, to);
            },
            IsCloseButton(window.childAt(to))};
  }

  Action NamedKey(QWidget& window) {
    const Key& key = kNamedKeys[Below(std::size(kNamedKeys))];
    const bool pressesFocusedButton =
        key.key == Qt::Key_Return || key.key == Qt::Key_Enter || key.key == Qt::Key_Space;
    QWidget* focused = window.focusWidget();
    return {QStringLiteral("%1 on %2").arg(QLatin1String(key.name), Describe(focused, window)),
            [key](QWindow& target) {
              QTest::sendKeyEvent(QTest::Click, &target, key.key, QString::fromLatin1(key.text),
                                  key.modifiers);
            },
            pressesFocusedButton && IsCloseButton(focused)};
  }

  Action Character(QWidget& window, const QString& characters) {
    const QChar character = characters[Below(static_cast<int>(characters.size()))];
    const Qt::Key key = character.unicode() < 128 ? QTest::asciiToKey(static_cast<char>(character.unicode()))
                                                  : Qt::Key_unknown;
    return {QStringLiteral("\"%1\" on %2").arg(character).arg(Describe(window.focusWidget(), window)),
            [key, character](QWindow& target) {
              QTest::sendKeyEvent(QTest::Click, &target, key, QString(character), Qt::NoModifier);
            }};
  }

  Action Resize() {
    const QSize size(200 + Below(1000), 150 + Below(650));
    return {QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()),
            [size](QWindow& target) { target.resize(size); }};
  }

  std::mt19937_64 random_;
};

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
