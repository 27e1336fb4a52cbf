#include "random_actions.h"

#include <QTest>
#include <algorithm>

#include "app_shell/controls/bit_btn.h"
#include "app_shell/controls/radio_group.h"

namespace random_events {

namespace {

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

QString At(const QWidget& window, QPoint point) {
  return QStringLiteral("(%1, %2) on %3")
      .arg(point.x())
      .arg(point.y())
      .arg(Describe(window.childAt(point), window));
}

struct Key {
  Qt::Key key;
  const char* text;
  const char* name;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The keys that move, confirm or leave, with the text the X server gives them; Enter also from the number
// pad, as "\r" as well.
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

}  // namespace

Action ActionSource::Next(QWidget& window) {
  const int kind = Below(100);
  if (kind < 35) return Click(window);
  if (kind < 40) return DoubleClick(window);
  if (kind < 48) return Drag(window);
  if (kind < 78) return NamedKey(window);
  if (kind < 98) return Character(window, Below(2) == 0 ? kLatin : kCyrillic);
  return Resize();
}

int ActionSource::Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

// A point of a random control (or of the window itself), in the window's coordinates.
QPoint ActionSource::PointIn(QWidget& window) {
  QList<QWidget*> widgets{&window};
  for (QWidget* child : window.findChildren<QWidget*>())
    if (child->isVisible() && !child->rect().isEmpty()) widgets.append(child);
  QWidget* widget = widgets[Below(static_cast<int>(widgets.size()))];
  const QPoint point = widget->mapTo(&window, QPoint(Below(widget->width()), Below(widget->height())));
  return QPoint(std::clamp(point.x(), 0, window.width() - 1), std::clamp(point.y(), 0, window.height() - 1));
}

Action ActionSource::Click(QWidget& window) {
  const QPoint point = PointIn(window);
  return {QStringLiteral("click at ") + At(window, point),
          [point](QWindow& target) { QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, point); },
          IsCloseButton(window.childAt(point))};
}

Action ActionSource::DoubleClick(QWidget& window) {
  const QPoint point = PointIn(window);
  return {QStringLiteral("double click at ") + At(window, point),
          [point](QWindow& target) { QTest::mouseDClick(&target, Qt::LeftButton, Qt::NoModifier, point); },
          IsCloseButton(window.childAt(point))};
}

// Pressed at one point, moved in a few steps and released at another.
Action ActionSource::Drag(QWidget& window) {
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

Action ActionSource::NamedKey(QWidget& window) {
  const Key& key = kNamedKeys[Below(std::size(kNamedKeys))];
  const bool pressesFocusedButton =
      key.key == Qt::Key_Return || key.key == Qt::Key_Enter || key.key == Qt::Key_Space;
  QWidget* focused = window.focusWidget();
  return {QStringLiteral("%1 on %2").arg(QLatin1String(key.name), Describe(focused, window)),
          [key](QWindow& target) {
            QTest::sendKeyEvent(QTest::Click, &target, key.key, QString::fromLatin1(key.text), key.modifiers);
          },
          pressesFocusedButton && IsCloseButton(focused)};
}

// One character as typed: QTest::keyClicks cannot send Cyrillic letters in Qt 6.4.
Action ActionSource::Character(QWidget& window, const QString& characters) {
  const QChar character = characters[Below(static_cast<int>(characters.size()))];
  const Qt::Key key =
      character.unicode() < 128 ? QTest::asciiToKey(static_cast<char>(character.unicode())) : Qt::Key_unknown;
  return {QStringLiteral("\"%1\" on %2").arg(character).arg(Describe(window.focusWidget(), window)),
          [key, character](QWindow& target) {
            QTest::sendKeyEvent(QTest::Click, &target, key, QString(character), Qt::NoModifier);
          }};
}

Action ActionSource::Resize() {
  const QSize size(200 + Below(1000), 150 + Below(650));
  return {QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()),
          [size](QWindow& target) { target.resize(size); }};
}

}  // namespace random_events
