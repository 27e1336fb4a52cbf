/*
 * Describes a radio item or check box from the live button and turns its press and toggle actions
 * into one queued click. The role given at construction decides what is special to radio items:
 * text() takes their description from Place(), and relations() drops the label their parent gives
 * them.
 */
#include "app_shell/accessibility/toggle_accessible.h"

#include <QMetaObject>

#include "app_shell/controls/radio_group.h"

namespace app_shell {

namespace {

// A caption as it reads: its access-key marks dropped, "&&" read as "&".
QString WithoutAccessKeys(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Steps over the mark and keeps what follows: "&Да" gives "Да", "A && B" gives "A & B". A mark
    // at the very end is dropped, and the loop stops before reading past the caption.
    if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
    shown.append(caption[i]);
  }
  return shown;
}

}  // namespace

TToggleAccessible::TToggleAccessible(QAbstractButton* button, QAccessible::Role role)
    : QAccessibleWidget(button, role) {}

QString TToggleAccessible::text(QAccessible::Text kind) const {
  // An accessible name set on the button wins, through the base class.
  if (kind == QAccessible::Name && Button()->accessibleName().isEmpty())
    return WithoutAccessKeys(Button()->text());
  if (kind == QAccessible::Description && role() == QAccessible::RadioButton) return Place();
  return QAccessibleWidget::text(kind);
}

QAccessible::State TToggleAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = Button()->isChecked();
  state.pressed = Button()->isDown();
  return state;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> TToggleAccessible::relations(
    QAccessible::Relation match) const {
  auto related = QAccessibleWidget::relations(match);
  if (role() != QAccessible::RadioButton) return related;
  // Qt makes a group box the label of each control in it.
  const QObject* group = Button()->parent();
  // Only a label that is the button's own parent goes; labels from elsewhere stay.
  related.removeIf([group](const auto& relation) {
    return relation.second == QAccessible::Label && relation.first->object() == group;
  });
  return related;
}

QStringList TToggleAccessible::actionNames() const {
  return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
}

void TToggleAccessible::doAction(const QString& action) {
  if (action != pressAction() && action != toggleAction()) return QAccessibleWidget::doAction(action);
  // click() tests this again when it runs, in case the button is disabled meanwhile.
  if (!Button()->isEnabled()) return;
  // After the caller has its answer: a handler may open a modal box, which would keep it waiting.
  QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
}

QString TToggleAccessible::Place() const {
  const auto* group = qobject_cast<const TRadioGroup*>(Button()->parent());
  if (!group) return {};
  const int count = static_cast<int>(group->Items().size());
  // Counted from one: the item at index 1 of 4 gives "2 из 4".
  for (int i = 0; i < count; ++i)
    if (group->Item(i) == Button()) return QStringLiteral("%1 из %2").arg(i + 1).arg(count);
  return {};
}

}  // namespace app_shell
